// The web page's engine module under node, held to the desktop program: for every example problem
// and both rules at the batch mode's defaults, its report and SSE CSV are the bytes that
// `mnemra-razu --batch` writes; a run made in slices, stopped and continued gives the bits of one
// run; a bad file is a value and leaves the loaded problem as it was.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { EnglishPhrases } from './phrases.mjs';
import { nativeProgram, examples, value, newEngine, requireNative, box, entry } from './module.mjs';

// The marks of the C locale the native program runs under here.
const Marks = { decimal: '.', group: ',', minus: '-', exponential: 'E' };
// A kept run's words as the page hands them in English.
const Words = { oneEpoch: '%1, 1 epoch', epochs: '%1, %2 epochs', divergedAt: '%1, diverged at epoch %2' };
// In the report's order; the report screen's defaults.
const DefaultSections = [1, 1, 1, 1, 0, 0, 0];
const AllSections = [1, 1, 1, 1, 1, 1, 1];
// The report's choices as the page gives them and as the batch mode is asked for them: the
// report screen's defaults, everything, and the patterns alone (where the order of the page's
// sections and the screen's boxes differ).
const SectionChoices = [
  { sections: DefaultSections, batch: null },
  { sections: AllSections, batch: 'all' },
  { sections: [0, 0, 0, 0, 1, 1, 0], batch: 'inputs,outputs' },
];

function load(engine, path) {
  const result = value(engine.load(basename(path), readFileSync(path, 'latin1')));
  assert.equal(result.ok, true, JSON.stringify(result.error));
  return result.problem;
}

function runToEnd(engine, settings, continued = false, milliseconds = Infinity) {
  assert.equal(value(engine.start(settings, continued)), null);
  const points = [];
  for (;;) {
    const slice = value(engine.slice(milliseconds));
    points.push(...slice.points);
    if (slice.end) return { end: slice.end, points };
  }
}

// What the native batch mode writes for a file: the report (with the sections given) and the CSV.
function nativeOutputs(file, rule, batchSections, folder) {
  requireNative();
  const report = join(folder, 'report.txt');
  const csv = join(folder, 'sse.csv');
  const args = ['--lang', 'en', '--batch', file, '--rule', rule, '--report', report, '--sse-csv', csv];
  if (batchSections) args.push('--sections', batchSections);
  rmSync(report, { force: true });
  rmSync(csv, { force: true });
  const run = spawnSync(nativeProgram, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
  });
  // A run that fails (an overflow) writes neither file and says why.
  if (run.status !== 0) return { failed: run.stderr };
  return { report: readFileSync(report), csv: readFileSync(csv) };
}

// The date and the time exactly as the native report wrote them, so that the whole file compares.
function stamp(report) {
  // The report's designed line end is CR CR LF.
  const lines = report.toString('utf8').split('\n').map((line) => line.replace(/\r+$/, ''));
  const after = (phrase) => {
    const line = lines.find((l) => l.startsWith(phrase));
    assert.ok(line, `no line "${phrase}" in the native report`);
    return line.slice(phrase.length);
  };
  return { date: after(EnglishPhrases.dateOfAnalysis), time: after(EnglishPhrases.timeOfAnalysis) };
}

const exampleFiles = readdirSync(examples)
  .filter((name) => name.endsWith('.net'))
  .sort()
  .map((name) => join(examples, name));

test('every example, both rules: the report and the SSE CSV are the batch mode\'s bytes', async (t) => {
  assert.ok(exampleFiles.length > 0);
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-engine-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  for (const file of exampleFiles)
    for (const rule of ['hebb', 'delta'])
      for (const { sections, batch } of SectionChoices) {
        const name = `${basename(file)} ${rule} sections ${sections.join('')}`;
        const want = nativeOutputs(file, rule, batch, folder);
        load(engine, file);
        assert.equal(value(engine.check(entry(rule), false)).kind, 'accepted', name);
        const { end } = runToEnd(engine, entry(rule));
        if (want.failed) {
          assert.equal(end.reason, 'failure', `${name}: the desktop failed: ${want.failed}`);
          assert.ok(want.failed.trimEnd().endsWith(`\n${end.failure.description}`), `${name}: ${want.failed}`);
          continue;
        }
        assert.notEqual(end.reason, 'failure', `${name}: ${JSON.stringify(end.failure)}`);
        const report = value(engine.report({ sections, phrases: EnglishPhrases, marks: Marks, ...stamp(want.report) }));
        assert.equal(Buffer.from(report, 'utf8').compare(want.report), 0, `${name}: the report differs\n${report}`);
        assert.equal(Buffer.from(value(engine.sseCsv()), 'utf8').compare(want.csv), 0, `${name}: the CSV differs`);
      }
  engine.delete();
});

function state(engine) {
  const w = value(engine.weights());
  return {
    weights: Array.from(w.connections),
    lastChange: Array.from(w.lastChange),
    history: value(engine.history()),
    csv: value(engine.sseCsv()),
  };
}

test('a run in slices, stopped and continued, has the bits of one uninterrupted run', async () => {
  const engine = await newEngine();
  for (const [file, rule, rate] of [
    ['digits.net', 'delta', 0.02],
    ['correlated.net', 'hebb', 0.1],
    ['large.net', 'delta', 0.005],
  ]) {
    const path = join(examples, file);
    const settings = entry(rule, { maxEpochs: box(60), printInterval: box(3), rate: box(rate) });
    load(engine, path);
    const whole = runToEnd(engine, settings);
    assert.equal(whole.end.reason, 'maxEpochs', file);
    assert.equal(whole.end.epochCount, 60);
    const one = state(engine);
    assert.deepEqual(whole.points, one.history, 'the slices hand over every stored point once');

    // An epoch a slice: the same run, the same bits, the same history.
    load(engine, path);
    const sliced = runToEnd(engine, settings, false, 0);
    assert.deepEqual(sliced.end, whole.end, file);
    assert.deepEqual(state(engine), one, `${file}: one epoch a slice`);

    // Stopped after 27 epochs (a multiple of the printout interval, so that the continued run
    // prints at the same epochs) and continued for the rest.
    load(engine, path);
    assert.equal(value(engine.start(settings, false)), null);
    for (let n = 0; n < 27; ++n) assert.equal(value(engine.slice(0)).end, null);
    engine.stop();
    const stopped = value(engine.slice(0)).end;
    assert.equal(stopped.reason, 'stopped');
    assert.equal(stopped.epochCount, 27, 'Stop makes no further epoch');
    assert.equal(engine.running(), false);
    const rest = runToEnd(engine, entry(rule, { maxEpochs: box(33), printInterval: box(3), rate: box(rate) }), true, 0);
    assert.deepEqual(rest.end, whole.end, `${file}: continued`);
    assert.deepEqual(state(engine), one, `${file}: stopped and continued`);
  }
  engine.delete();
});

// The native program's message for a training file it cannot load.
function nativeLoadMessage(path) {
  requireNative();
  const run = spawnSync(nativeProgram, ['--lang', 'en', '--batch', path], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
  });
  assert.notEqual(run.status, 0);
  return run.stderr;
}

test('a bad file is a value with the loader\'s sentence, and the loaded problem stays', async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-engine-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const problem = load(engine, join(examples, 'xor.net'));
  runToEnd(engine, entry('delta'));
  const before = state(engine);
  const report = () =>
    value(engine.report({ sections: AllSections, phrases: EnglishPhrases, marks: Marks, date: 'd', time: 't' }));
  const reportBefore = report();

  for (const [name, text] of [
    ['letters.net', '1,0,2,1\n1,x,1\n'],
    ['short.net', '2,0,2,2\n1,1,1\n'],
    ['empty.net', ''],
    ['negative.net', '-1,0,2,1\n1,1,1\n'],
  ]) {
    const result = value(engine.load(name, text));
    assert.equal(result.ok, false, name);
    assert.equal(typeof result.error.kind, 'string');
    assert.ok(result.error.sentence.startsWith(`The training file "${name}" `), result.error.sentence);
    assert.ok(result.error.names.includes(name));
    // The desktop's sentence for the same file.
    const path = join(folder, name);
    execFileSync('sh', ['-c', 'cat > "$0"', path], { input: text });
    assert.ok(nativeLoadMessage(path).includes(result.error.sentence), `${name}: ${result.error.sentence}`);

    assert.deepEqual(state(engine), before, `${name}: the loaded memory stays`);
    assert.equal(report(), reportBefore, `${name}: the loaded problem stays`);
    assert.equal(value(engine.probe(problem.patterns)).desired.length, problem.outputs);
  }
  engine.delete();
});

test('refusals and failures of the settings are values, in the training screen\'s order', async () => {
  const engine = await newEngine();
  load(engine, join(examples, 'xor.net'));
  const cases = [
    [{ maxEpochs: box(0) }, { kind: 'warning', refusal: 'MaxEpochs', given: 0, safeValue: 1 }],
    [{ useMaxEpochs: false }, { kind: 'warning', refusal: 'StopRules', given: 0, safeValue: 0 }],
    [{ rate: box(-0.5) }, { kind: 'warning', refusal: 'Rate', given: -0.5, safeValue: 0.1 }],
    [{ rate: { number: null, blank: false } }, { kind: 'failure', failure: { number: 13, kind: 'type-mismatch', description: 'Type mismatch' } }],
    [{ printInterval: box(1e10) }, { kind: 'failure', failure: { number: 6, kind: 'overflow', description: 'Overflow' } }],
    [{ maxEpochs: box(0), rate: { number: null, blank: false } }, { kind: 'warning', refusal: 'MaxEpochs', given: 0, safeValue: 1 }],
  ];
  for (const [change, want] of cases) {
    assert.deepEqual(value(engine.check(entry('hebb', change), false)), want, JSON.stringify(change));
    // A run with such settings does not start; a failure says so with the network's counts.
    const refused = value(engine.start(entry('hebb', change), false));
    assert.equal(refused.kind, want.kind);
    assert.equal(engine.running(), false);
  }
  // A continued run counts the epochs made: the maximum with them must fit 32 bits.
  runToEnd(engine, entry('hebb'));
  assert.equal(value(engine.check(entry('hebb', { maxEpochs: box(2147483600) }), false)).kind, 'accepted');
  assert.deepEqual(value(engine.check(entry('hebb', { maxEpochs: box(2147483600) }), true)), {
    kind: 'failure',
    failure: { number: 6, kind: 'overflow', description: 'Overflow' },
  });
  engine.delete();
});

test('probe, weights and reset answer for the loaded memory', async () => {
  const engine = await newEngine();
  const problem = load(engine, join(examples, 'orthogonal.net'));
  let w = value(engine.weights());
  assert.equal(w.connections.length, problem.inputs * problem.outputs);
  assert.ok(w.connections.every((x) => x === 0));
  assert.equal(w.lastChange.length, 0, 'no change before any epoch');
  runToEnd(engine, entry('hebb', { maxEpochs: box(1) }));
  w = value(engine.weights());
  assert.equal(w.lastChange.length, problem.inputs * problem.outputs);
  // One Hebb epoch from zero: each weight is the rate times the sum over patterns of desired x input,
  // and the last change is the last pattern's share.
  const p = value(engine.probe(problem.patterns));
  for (let i = 0; i < problem.inputs; ++i)
    for (let o = 0; o < problem.outputs; ++o)
      assert.equal(w.lastChange[i * problem.outputs + o], 0.1 * p.input[i] * p.desired[o]);
  for (const [k, r] of p.response.entries()) assert.equal(p.error[k], p.desired[k] - r);
  for (const outside of [0, problem.patterns + 1])
    assert.deepEqual(engine.probe(outside).failure, { number: 9, kind: 'subscript-out-of-range', description: 'Subscript out of range' });
  value(engine.reset());
  w = value(engine.weights());
  assert.ok(w.connections.every((x) => x === 0));
  assert.deepEqual(value(engine.history()), []);
  engine.delete();
});

// What `--compare` writes for a file and its runs: the long CSV of every run, each from zero weights.
function nativeComparison(file, runs, options, folder) {
  requireNative();
  const csv = join(folder, 'runs.csv');
  rmSync(csv, { force: true });
  const args = ['--lang', 'en', '--batch', file, '--compare', '--sse-csv', csv, ...options];
  for (const { rule, rate } of runs) args.push('--run', `${rule}:${rate}`);
  const run = spawnSync(nativeProgram, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
  });
  assert.equal(run.status, 0, run.stderr);
  return readFileSync(csv);
}

test('runs kept on the page and the present one: the long CSV is the bytes of --compare', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-kept-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const cases = [
    {
      file: 'correlated.net',
      runs: [{ rule: 'hebb', rate: 0.1 }, { rule: 'delta', rate: 0.05 }, { rule: 'delta', rate: 0.2 }],
      options: ['--max-epochs', '40'],
      change: { maxEpochs: box(40) },
    },
    // A run that overflows is kept as diverged at its epoch, its history up to the epoch before.
    {
      file: 'correlated.net',
      runs: [{ rule: 'hebb', rate: 0.1 }, { rule: 'delta', rate: 10 }, { rule: 'delta', rate: 0.05 }],
      options: ['--print', '1'],
      change: { printInterval: box(1) },
      diverged: ['Delta 10, diverged at epoch 44'],
    },
    // The present run overflowed: it is the last run of the file under its diverged label.
    {
      file: 'xor.net',
      runs: [{ rule: 'delta', rate: 0.5 }, { rule: 'delta', rate: 1000 }],
      options: [],
      change: {},
      diverged: ['Delta 1000, diverged at epoch 13'],
    },
  ];
  for (const { file, runs, options, change, diverged = [] } of cases) {
    const engine = await newEngine();
    load(engine, join(examples, file));
    for (const [n, { rule, rate }] of runs.entries()) {
      runToEnd(engine, entry(rule, { ...change, rate: box(rate) }));
      if (n < runs.length - 1) assert.equal(value(engine.keepRun('  ', Marks, Words)).kept, true);
    }
    const want = nativeComparison(join(examples, file), runs, options, folder);
    const csv = value(engine.keptRunsCsv(Marks, Words));
    assert.equal(csv, want.toString('utf8'), `${file} ${JSON.stringify(runs)}`);
    // The fixture holds what it is for: the runs that overflow are marked so, and only they.
    assert.deepEqual([...new Set(csv.match(/"[^"]*diverged[^"]*"/g) ?? [])], diverged.map((label) => `"${label}"`));
    engine.delete();
  }
});

test('kept runs: at most eight, labels as given or the run\'s own, gone with a problem of other sizes', async () => {
  const engine = await newEngine();
  // Nothing to keep before a run.
  assert.equal(value(engine.keepRun('', Marks, Words)).kept, false);
  load(engine, join(examples, 'correlated.net'));
  assert.equal(value(engine.keepRun('', Marks, Words)).kept, false, 'no history yet');
  runToEnd(engine, entry('delta', { maxEpochs: box(5), printInterval: box(1) }));
  const own = value(engine.currentRunLabel(Marks, Words));
  assert.equal(own, 'Delta 0.1, 5 epochs');
  // The student's marks are the label's: a German decimal comma.
  assert.equal(value(engine.currentRunLabel({ ...Marks, decimal: ',', group: '.' }, Words)), 'Delta 0,1, 5 epochs');
  // And the student's words: the page's German, as the page hands them in.
  const german = { oneEpoch: '%1, 1 Epoche', epochs: '%1, %2 Epochen', divergedAt: '%1, divergiert in Epoche %2' };
  assert.equal(value(engine.currentRunLabel({ ...Marks, decimal: ',', group: '.' }, german)), 'Delta 0,1, 5 Epochen');
  let runs = value(engine.keepRun('\t my "first", run \n', Marks, Words)).runs;
  assert.equal(runs[0].label, 'my "first", run');
  assert.deepEqual(runs[0].points, value(engine.history()));
  for (let n = 2; n <= 8; ++n) assert.equal(value(engine.keepRun('', Marks, Words)).kept, true, `run ${n}`);
  const full = value(engine.keepRun('ninth', Marks, Words));
  assert.equal(full.kept, false);
  assert.equal(full.runs.length, 8);
  assert.equal(full.runs[7].label, own);
  // The CSV quotes the label with its quotes doubled; the present run comes last as run 9.
  const csv = value(engine.keptRunsCsv(Marks, Words));
  assert.match(csv, /^run,label,epoch,sse\n1,"my ""first"", run",0,/);
  assert.match(csv, /\n9,"Delta 0\.1, 5 epochs",5,[^\n]*\n$/);
  runs = value(engine.removeKeptRun(0));
  assert.equal(runs.length, 7);
  assert.equal(runs[0].label, own);
  assert.equal(value(engine.removeKeptRun(7)).length, 7, 'no such run: nothing goes');
  // correlated.net and overlaps.net share their inputs but not their outputs.
  load(engine, join(examples, 'correlated.net'));
  assert.equal(value(engine.keptRuns()).length, 7, 'the same sizes keep the runs');
  load(engine, join(examples, 'overlaps.net'));
  assert.deepEqual(value(engine.keptRuns()), []);
  assert.equal(value(engine.keptRunsCsv(Marks, Words)), 'run,label,epoch,sse\n', 'a new problem has no history yet');
  engine.delete();
});
