// The exploring part of the web page's engine module under node, held to the desktop program: the
// degradation curve made in slices gives the bytes `mnemra-razu --batch --sweep` writes with the
// same seed and settings; a damaged cue recalls what the exploring screen's core recalls for the
// same memory; Cancel mid-curve leaves the memory, the exploration and the curve before as they
// were.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { nativeProgram, examples, value, newEngine, requireNative, box, entry } from './module.mjs';

function loadText(engine, name, text) {
  const result = value(engine.load(name, text));
  assert.equal(result.ok, true, JSON.stringify(result.error));
}

function train(engine, settings) {
  assert.equal(value(engine.start(settings, false)), null);
  for (;;) {
    const slice = value(engine.slice(Infinity));
    if (slice.end) {
      assert.notEqual(slice.end.reason, 'failure', JSON.stringify(slice.end.failure));
      return;
    }
  }
}

// Slices of a few milliseconds, as the worker makes them, so that the curve is really made in
// pieces; the progress told must only grow.
function curveToEnd(engine, request) {
  assert.equal(value(engine.startCurve(request)), null);
  let done = 0;
  for (let slices = 1; ; ++slices) {
    const slice = value(engine.curveSlice(2));
    assert.ok(slice.done >= done && slice.done <= slice.total, `progress ${slice.done} of ${slice.total}`);
    done = slice.done;
    if (slice.points) return { points: slice.points, slices };
    assert.equal(engine.curveRunning(), true);
  }
}

function nativeSweepCsv(file, rule, sweep, folder) {
  requireNative();
  const csv = join(folder, 'sweep.csv');
  rmSync(csv, { force: true });
  const args = ['--lang', 'en', '--batch', file, '--rule', rule, '--sweep', sweep.damage, '--levels', sweep.levels,
    '--trials', String(sweep.trials), '--seed', sweep.seed, '--sweep-csv', csv];
  const run = spawnSync(nativeProgram, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
  });
  assert.equal(run.status, 0, `${args.join(' ')}: ${run.stderr}`);
  return readFileSync(csv);
}

function curveRequest(sweep) {
  const [first, last, step] = sweep.levels.split(':').map(Number);
  return { damage: sweep.damage, first, last, step, trials: sweep.trials, seed: sweep.seed };
}

// Examples, rules and every kind of damage, with seeds that are not the default.
const Sweeps = [
  { file: 'digits.net', rule: 'delta', damage: 'flip', levels: '0:1:0.1', trials: 20, seed: '1' },
  { file: 'digits.net', rule: 'delta', damage: 'noise', levels: '0:2:0.25', trials: 7, seed: '42' },
  { file: 'orthogonal.net', rule: 'hebb', damage: 'zero', levels: '0:1:0.2', trials: 5, seed: '9' },
  { file: 'correlated.net', rule: 'delta', damage: 'lesion', levels: '0:0.9:0.15', trials: 6, seed: '18446744073709551615' },
  { file: 'overlaps.net', rule: 'hebb', damage: 'lesion-smallest', levels: '0:1:0.1', trials: 3, seed: '5' },
  { file: 'correlated.net', rule: 'hebb', damage: 'weight-noise', levels: '0:1.5:0.5', trials: 11, seed: '123456789' },
];

test('the degradation curve made in slices is the batch mode\'s --sweep CSV, byte for byte', async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-explore-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  for (const sweep of Sweeps) {
    const name = `${sweep.file} ${sweep.rule} ${sweep.damage} ${sweep.levels} x${sweep.trials} seed ${sweep.seed}`;
    const file = join(examples, sweep.file);
    const want = nativeSweepCsv(file, sweep.rule, sweep, folder);
    loadText(engine, basename(file), readFileSync(file, 'latin1'));
    train(engine, entry(sweep.rule));
    const { points, slices } = curveToEnd(engine, curveRequest(sweep));
    assert.ok(points.length > 1, name);
    const csv = value(engine.curveCsv());
    assert.equal(typeof csv, 'string', `${name}: ${JSON.stringify(csv)}`);
    assert.equal(Buffer.from(csv, 'utf8').compare(want), 0, `${name} (${slices} slices): the CSV differs\n${csv}\n${want}`);
  }
  engine.delete();
});

// One-hot inputs stored by the Hebb rule at rate 1 in one epoch: the weights are the desired
// outputs, and pattern 3's output is pattern 1's negated, so each cue's recall is known exactly.
const OneHot = '2,0,3,3\n1,0,0\n0,1,0\n0,0,1\n1,0\n0,1\n-1,0\n';
const OneEpochHebb = entry('hebb', { maxEpochs: box(1), rate: box(1), printInterval: box(1) });

test('a damaged cue recalls what the exploring screen recalls: cosine, SSE and the pattern', async () => {
  const engine = await newEngine();
  loadText(engine, 'onehot.net', OneHot);
  // Before any run the page refuses as the screen does, naming the file.
  const untrained = value(engine.explore());
  assert.deepEqual([untrained.kind, untrained.refusal, untrained.trainingFile], ['refused', 'untrained', 'onehot.net']);
  train(engine, OneEpochHebb);

  const own = value(engine.drawCue(1, 'flip', 0, '1', false));
  assert.equal(own.kind, 'view');
  assert.deepEqual(Array.from(own.cue), [1, 0, 0]);
  assert.deepEqual([own.recall.cosine, own.recall.sse, own.recall.nearest, own.recall.recalledOwn], [1, 0, 1, true]);
  // A click negates the cue's value: the response is pattern 3's output.
  const negated = value(engine.cycleCue(1, 1));
  assert.deepEqual(Array.from(negated.marks), [1, 0, 0]);
  assert.deepEqual([negated.recall.cosine, negated.recall.sse, negated.recall.nearest, negated.recall.recalledOwn], [-1, 4, 3, false]);
  // Again: the value set to 0, nothing comes back, recalled as no pattern.
  const zeroed = value(engine.cycleCue(1, 1));
  assert.deepEqual(Array.from(zeroed.marks), [2, 0, 0]);
  assert.deepEqual([zeroed.recall.cosine, zeroed.recall.nearest], [0, null]);
  // And again: the value as drawn.
  assert.deepEqual(Array.from(value(engine.cycleCue(1, 1)).marks), [0, 0, 0]);

  // Every value flipped is the cue negated whatever the draws: pattern 3 again.
  const flipped = value(engine.drawCue(1, 'flip', 1, '77', false));
  assert.equal(flipped.cue[0], -1);
  assert.equal(flipped.recall.nearest, 3);
  // Every connection of input unit 1 removed from the copy: pattern 1's cue reaches nothing.
  const removed = value(engine.removeInputUnits('1'));
  assert.equal(removed.weightsDamaged, true);
  assert.deepEqual([removed.recall.cosine, removed.recall.nearest], [0, null]);
  assert.equal(value(engine.restoreWeights()).weightsDamaged, false);
  engine.delete();
});

// As the desktop's views follow a run, the exploring requests answer while a run goes on, on the
// memory as it stands between two slices; a new network's run forgets the curve of the one before.
test('while a run goes on the exploring requests answer on the memory as it stands', async () => {
  const engine = await newEngine();
  loadText(engine, 'onehot.net', OneHot);
  train(engine, OneEpochHebb);
  assert.equal(value(engine.startCurve({ damage: 'flip', first: 0, last: 1, step: 0.5, trials: 1, seed: '1' })), null);
  while (!value(engine.curveSlice(Infinity)).points);
  assert.equal(typeof value(engine.curveCsv()), 'string');

  assert.equal(value(engine.start(entry('delta', { maxEpochs: box(32767), rate: box(0.001), printInterval: box(1) }), false)), null);
  const first = value(engine.slice(0));
  assert.equal(first.end, null);
  const during = value(engine.drawCue(1, 'flip', 0, '1', false));
  assert.equal(during.kind, 'view');
  // The weights of the run so far, not the Hebb run's before it (1 at each one-hot input's own output).
  assert.ok(Math.abs(during.recall.response[0]) < 0.5, `the recall ${Array.from(during.recall.response)}`);
  assert.equal(value(engine.curveCsv()).kind, 'refused');
  assert.equal(value(engine.startCurve({ damage: 'flip', first: 0, last: 1, step: 0.5, trials: 1, seed: '1' })), null);
  while (!value(engine.curveSlice(Infinity)).points);
  engine.stop();
  while (!value(engine.slice(Infinity)).end);
  engine.delete();
});

test('the exploring requests refuse what the screen refuses, and New Draw takes the next seed', async () => {
  const engine = await newEngine();
  const file = join(examples, 'digits.net');
  loadText(engine, 'digits.net', readFileSync(file, 'latin1'));
  train(engine, entry('delta'));
  const refusals = [
    [() => engine.drawCue(0, 'flip', 0.1, '1', false), 'pattern'],
    [() => engine.drawCue(1, 'flip', 1.5, '1', false), 'amount', true],
    [() => engine.drawCue(1, 'noise', -1, '1', false), 'amount', false],
    [() => engine.drawCue(1, 'flip', null, '1', false), 'amount', true],
    [() => engine.drawCue(1, 'flip', 0.1, '-1', false), 'seed'],
    [() => engine.drawCue(1, 'flip', 0.1, '18446744073709551616', false), 'seed'],
    [() => engine.damageWeights('lesion', 2, '1'), 'amount', true],
    [() => engine.damageWeights('weight-noise', 0.5, 'x'), 'seed'],
    [() => engine.removeInputUnits('0'), 'inputUnits'],
    [() => engine.startCurve({ damage: 'flip', first: null, last: 1, step: 0.1, trials: 5, seed: '1' }), 'levels'],
    [() => engine.startCurve({ damage: 'flip', first: 0, last: 1, step: 0.1, trials: 2.5, seed: '1' }), 'trials'],
    [() => engine.startCurve({ damage: 'flip', first: 0, last: 2, step: 0.1, trials: 5, seed: '1' }), 'settings'],
  ];
  for (const [ask, refusal, fraction] of refusals) {
    const answer = value(ask());
    assert.equal(answer?.kind, 'refused', `${ask}`);
    assert.equal(answer.refusal, refusal, `${ask}`);
    if (fraction !== undefined) assert.equal(answer.fraction, fraction, `${ask}`);
  }
  assert.equal(value(engine.startCurve({ damage: 'flip', first: 0, last: 2, step: 0.1, trials: 5, seed: '1' })).sentence,
    'The levels of flip are fractions: the last cannot be above 1.');
  assert.equal(value(engine.curveCsv()).refusal, 'noCurve');
  // New Draw: the seed after the box's, and the same draw as that seed typed in.
  const next = value(engine.drawCue(2, 'noise', 0.5, '41', true));
  assert.equal(next.seed, '42');
  const typed = value(engine.drawCue(2, 'noise', 0.5, '42', false));
  assert.deepEqual(Array.from(next.cue), Array.from(typed.cue));
  assert.equal(value(engine.drawCue(2, 'noise', 0.5, 'none', true)).seed, '1');
  engine.delete();
});

test('Cancel mid-curve leaves the memory, the exploration and the curve before as they were', async () => {
  const engine = await newEngine();
  const file = join(examples, 'large.net');
  loadText(engine, 'large.net', readFileSync(file, 'latin1'));
  train(engine, entry('delta', { maxEpochs: box(5) }));
  const before = { weights: value(engine.weights()), history: value(engine.history()), sse: value(engine.sseCsv()) };
  const small = { damage: 'flip', first: 0, last: 1, step: 0.5, trials: 1, seed: '3' };
  curveToEnd(engine, small);
  const curveBefore = value(engine.curveCsv());
  const damaged = value(engine.damageWeights('lesion', 0.3, '8'));

  assert.equal(value(engine.startCurve({ damage: 'weight-noise', first: 0, last: 2, step: 0.1, trials: 200, seed: '5' })), null);
  const slice = value(engine.curveSlice(5));
  assert.equal(slice.points, null, 'the long curve is not done in one short slice');
  assert.ok(slice.done > 0 && slice.done < slice.total);
  engine.cancelCurve();
  assert.equal(engine.curveRunning(), false);
  // A slice after Cancel does nothing.
  assert.deepEqual(value(engine.curveSlice(5)), { done: 0, total: 0, points: null });

  const after = value(engine.weights());
  assert.deepEqual(Array.from(after.connections), Array.from(before.weights.connections));
  assert.deepEqual(Array.from(after.lastChange), Array.from(before.weights.lastChange));
  assert.deepEqual(value(engine.history()), before.history);
  assert.equal(value(engine.sseCsv()), before.sse);
  assert.equal(value(engine.curveCsv()), curveBefore);
  const now = value(engine.explore());
  assert.deepEqual(Array.from(now.connections), Array.from(damaged.connections));
  assert.equal(now.recall.cosine, damaged.recall.cosine);
  engine.delete();
});
