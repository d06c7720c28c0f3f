// The capacity run of the web page's engine module under node, held to the desktop program: made
// a unit at a time in slices, its CSV is the bytes `mnemra-razu --capacity` writes for the same
// pool and settings; a diverging rule is marked with the bound and rate batch mode says; Cancel
// mid-run leaves the curve before; refused settings come back as the experiment's values.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { nativeProgram, examples, value, engineModule, requireNative } from './module.mjs';

async function newCapacity() {
  return new (await engineModule()).Capacity();
}

// The request as the page sends it: { example } or random pools, and the run's settings.
function request(c) {
  const own = c.example !== undefined;
  return {
    ownPatterns: own,
    fileName: own ? c.example : '',
    text: own ? readFileSync(join(examples, c.example), 'utf8') : '',
    inputs: c.inputs ?? null,
    outputs: c.outputs ?? null,
    trials: c.trials ?? null,
    seed: c.seed ?? '1',
    maxPatterns: c.maxPatterns,
    rate: c.rate,
    epochs: c.epochs,
  };
}

// Slices of no time at all: one unit each, or a piece of one whose Delta epochs are more than a
// slice runs (c.severalSlices), so that the run is really made in pieces; the progress told must
// grow by one unit a slice, or by at most one.
function runToEnd(capacity, c) {
  assert.equal(value(capacity.start(request(c))), null);
  let slices = 0;
  for (let done = 0; ; ) {
    const slice = value(capacity.slice(0));
    ++slices;
    if (c.severalSlices) assert.ok(slice.done === done || slice.done === done + 1, `progress ${slice.done} after ${done}`);
    else assert.equal(slice.done, done + 1, `progress ${slice.done} of ${slice.total}`);
    done = slice.done;
    if (slice.curve) {
      if (c.severalSlices) assert.ok(slices > slice.total, `${slices} slices for ${slice.total} units`);
      return slice.curve;
    }
    assert.equal(capacity.running(), true);
  }
}

function nativeCapacity(c) {
  requireNative();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-capacity-'));
  try {
    const args = ['--capacity'];
    if (c.example !== undefined) args.push('--batch', join(examples, c.example));
    else args.push('--inputs', String(c.inputs), '--outputs', String(c.outputs), '--trials', String(c.trials), '--seed', c.seed);
    args.push('--max-patterns', String(c.maxPatterns), '--rate', String(c.rate), '--max-epochs', String(c.epochs));
    args.push('--capacity-csv', join(folder, 'capacity.csv'));
    const run = spawnSync(nativeProgram, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
    const csvPath = join(folder, 'capacity.csv');
    return { status: run.status, stderr: run.stderr, csv: existsSync(csvPath) ? readFileSync(csvPath, 'utf8') : null };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const cases = [
  { name: 'random pools, both rules', inputs: 12, outputs: 6, trials: 4, seed: '9', maxPatterns: 10, rate: 0.04, epochs: 40 },
  { name: 'random pools, the largest seed', inputs: 5, outputs: 3, trials: 2, seed: '18446744073709551615', maxPatterns: 9, rate: 0.1, epochs: 25 },
  { name: "correlated.net's own patterns", example: 'correlated.net', maxPatterns: 3, rate: 0.1, epochs: 100 },
  { name: "digits.net's own patterns", example: 'digits.net', maxPatterns: 7, rate: 0.005, epochs: 50 },
  { name: 'random pools, units of several slices', inputs: 32, outputs: 32, trials: 2, seed: '4', maxPatterns: 16, rate: 0.008, epochs: 600, severalSlices: true },
];

test("a capacity run made in slices writes --capacity's bytes", async (t) => {
  const capacity = await newCapacity();
  for (const c of cases) {
    await t.test(c.name, () => {
      const curve = runToEnd(capacity, c);
      assert.equal(curve.points.length, 2 * c.maxPatterns);
      assert.deepEqual(curve.diverged, []);
      assert.equal(curve.random, c.example === undefined);
      const native = nativeCapacity(c);
      assert.equal(native.status, 0, native.stderr);
      assert.equal(value(capacity.csv()), native.csv);
    });
  }
});

test('a diverging Delta rule is marked with the bound and the rate batch mode says', async () => {
  const capacity = await newCapacity();
  const c = { inputs: 64, outputs: 8, trials: 2, seed: '3', maxPatterns: 4, rate: 0.1, epochs: 100 };
  const curve = runToEnd(capacity, c);
  assert.equal(curve.diverged.length, 1);
  const [delta] = curve.diverged;
  assert.equal(delta.rule, 'delta');
  assert.equal(delta.patterns, 1);
  const native = nativeCapacity(c);
  assert.equal(native.status, 1);
  assert.equal(native.csv, null);
  // Batch mode's sentence quotes the same P, the bound to three digits and the safe rate.
  assert.match(native.stderr, /diverged at P = 1 \(64 inputs, 8 outputs\)/);
  assert.ok(native.stderr.includes(`= ${Number(delta.bound.toPrecision(3))};`), native.stderr);
  assert.ok(native.stderr.includes(`such as ${delta.safeRate}, is safe`), native.stderr);
  for (const p of curve.points.filter((q) => q.rule === 'delta')) {
    assert.equal(p.diverged, true);
    assert.ok(Number.isNaN(p.meanCosine) && Number.isNaN(p.recalled));
  }
  assert.match(value(capacity.csv()), /\n1,delta,nan,nan,nan\n/);
  // The dashed curve starts at 1 for P = 1 and ends at the right end of the axis.
  assert.deepEqual(curve.average.slice(0, 2), [1, 1]);
  assert.equal(curve.average.at(-2), 4);
});

test('Cancel mid-run leaves the curve before, and the next run gives its bytes again', async () => {
  const capacity = await newCapacity();
  const small = cases[0];
  runToEnd(capacity, small);
  const before = value(capacity.csv());
  assert.equal(value(capacity.start(request({ inputs: 40, outputs: 40, trials: 1000, seed: '1', maxPatterns: 50, rate: 0.001, epochs: 100 }))), null);
  value(capacity.slice(0));
  capacity.cancel();
  assert.equal(capacity.running(), false);
  assert.equal(value(capacity.slice(0)).curve, null);
  assert.equal(value(capacity.csv()), before);
  runToEnd(capacity, small);
  assert.equal(value(capacity.csv()), before);
});

test("refused settings are the experiment's values, worded by the engine", async () => {
  const capacity = await newCapacity();
  assert.equal(value(capacity.csv()), null, 'a CSV before any curve');
  const refusals = [
    [{ maxPatterns: 0, inputs: 4, outputs: 4, trials: 2, rate: 0.1, epochs: 10 }, 'settings', 'max-patterns-out-of-range', 'The largest number of patterns must be a whole number from 1 to 32767.'],
    [{ maxPatterns: 4, inputs: 4, outputs: 4, trials: 100001, rate: 0.1, epochs: 10 }, 'settings', 'trials-out-of-range', 'The number of trials must be a whole number from 1 to 100000.'],
    [{ maxPatterns: 4, inputs: 4, outputs: 4, trials: 2, rate: -0.5, epochs: 10 }, 'settings', 'rate-not-a-number', 'The learning rate must be a number of at least 0.'],
    [{ maxPatterns: 4, example: 'correlated.net', rate: 0.1, epochs: 10 }, 'settings', 'pool-too-small', 'The pool holds 3 patterns, fewer than the 4 asked for.'],
    [{ maxPatterns: 4, inputs: 4.5, outputs: 4, trials: 2, rate: 0.1, epochs: 10 }, 'units', undefined, ''],
    [{ maxPatterns: 4, inputs: 4, outputs: 4, trials: 2, rate: 0.1, epochs: 0 }, 'epochs', undefined, ''],
    [{ maxPatterns: 4, inputs: 4, outputs: 4, trials: 2, seed: '-1', rate: 0.1, epochs: 10 }, 'seed', undefined, ''],
    [{ maxPatterns: 32767, inputs: 32767, outputs: 32767, trials: 1, rate: 0.1, epochs: 10 }, 'tooLarge', undefined, ''],
  ];
  for (const [c, kind, settings, sentence] of refusals) {
    const refused = value(capacity.start(request(c)));
    assert.equal(refused?.refusal, kind, JSON.stringify(c));
    assert.equal(refused.settings, settings);
    assert.equal(refused.sentence, sentence);
    assert.equal(capacity.running(), false);
  }
  // The last refusal worded anew in another language's texts.
  value(capacity.start(request(refusals[0][0])));
  const german = 'Die größte Musterzahl muss eine ganze Zahl von 1 bis %1 sein.';
  const again = value(capacity.setLanguage({ Experiments: { 'The largest number of patterns must be a whole number from 1 to %1.': german } }));
  assert.equal(again, german.replace('%1', '32767'));
});

test("the proposed Delta rate is a quarter of the pool's bound, rounded down", async () => {
  const capacity = await newCapacity();
  assert.equal(value(capacity.rate(request({ inputs: 64, maxPatterns: 1 }))), 0.0078);
  assert.equal(value(capacity.rate(request({ inputs: 200, maxPatterns: 1 }))), 0.0025);
  assert.equal(value(capacity.rate(request({ example: 'orthogonal.net', maxPatterns: 1 }))), 0.5);
  assert.equal(value(capacity.rate(request({ inputs: 0, maxPatterns: 1 }))), null);
});

// A slice returns to the page's worker between its messages even when one unit is minutes of
// work (a memory of 300 units at the most epochs the box takes): the unit goes on over slices,
// not counted done, until Cancel ends it.
test('a slice of a run whose units are long returns within its time, and Cancel ends the run', async () => {
  const capacity = await newCapacity();
  assert.equal(value(capacity.start(request({ inputs: 300, outputs: 300, trials: 1, seed: '1', maxPatterns: 16, rate: 0.001, epochs: 32767 }))), null);
  let unit = 0;
  for (let k = 0; k < 3; ++k) {
    const started = Date.now();
    const slice = value(capacity.slice(50));
    const took = Date.now() - started;
    assert.ok(took < 2000, `a slice of 50 ms took ${took} ms`);
    assert.equal(slice.done, 0);
    assert.equal(slice.curve, null);
    assert.equal(capacity.running(), true);
    // The unit's own progress moves on meanwhile.
    assert.ok(slice.unit > unit && slice.unit < 1, `the unit under way at ${slice.unit} after ${unit}`);
    unit = slice.unit;
  }
  capacity.cancel();
  assert.equal(capacity.running(), false);
});
