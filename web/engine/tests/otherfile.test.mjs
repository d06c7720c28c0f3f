// Another file beside the loaded one, in the web page's engine module under node, held to the
// desktop program's batch mode: a test file's recall is `--test-csv`'s bytes and each pattern's
// answer the CSV's row; files trained in turn from the kept weights give `--then-csv`'s bytes, and
// the line of the file before ends at the SSE the CSV gives it; a file of other sizes or a bad
// file is a value and changes nothing.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { nativeProgram, examples, value, newEngine, requireNative, box, entry } from './module.mjs';

// The batch mode's defaults but for the epochs, the printouts and the rate (see batchSettings).
const settingsOf = (rule, maxEpochs = 40, printInterval = 10, rate = 0.1) =>
  entry(rule, { maxEpochs: box(maxEpochs), rate: box(rate), printInterval: box(printInterval) });
const batchSettings = (rule, maxEpochs = 40, printInterval = 10, rate = 0.1) => ['--rule', rule, '--rate', String(rate), '--max-epochs', String(maxEpochs), '--print', String(printInterval)];

function trained(engine, file, settings) {
  const loaded = value(engine.load(basename(file), readFileSync(file, 'latin1')));
  assert.equal(loaded.ok, true, JSON.stringify(loaded.error));
  assert.equal(value(engine.start(settings, false)), null);
  for (;;) {
    const slice = value(engine.slice(Infinity));
    if (slice.end) return slice.end;
  }
}

function continued(engine, settings) {
  assert.equal(value(engine.start(settings, true)), null);
  for (;;) {
    const slice = value(engine.slice(Infinity));
    if (slice.end) return slice.end;
  }
}

// The batch mode's output for a training file, or null when its run fails.
function native(file, args, output, folder, cwd = undefined) {
  requireNative();
  const out = join(folder, output);
  rmSync(out, { force: true });
  const run = spawnSync(nativeProgram, ['--lang', 'en', '--batch', file, ...args], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
    cwd,
  });
  return run.status === 0 ? readFileSync(out, 'utf8') : null;
}

// A training file's text: the header and the patterns as the loader reads them.
function netText(outputs, inputs, patterns) {
  const rows = (key) => patterns.map((p) => p[key].join(',')).join('\n');
  return `${outputs},0,${inputs},${patterns.length}\n${rows('input')}\n${rows('desired')}\n`;
}

function patternsOf(file) {
  const lines = readFileSync(file, 'utf8').trim().split(/\r?\n/);
  const [outputs, , inputs, count] = lines[0].split(',').map(Number);
  const row = (line) => line.split(',').map(Number);
  const patterns = [];
  for (let p = 0; p < count; ++p) patterns.push({ input: row(lines[1 + p]), desired: row(lines[1 + count + p]) });
  return { outputs, inputs, patterns };
}

// Files of an example's sizes: its cues halved and the first input negated, and its desired
// outputs shifted by one pattern (another mapping of the same inputs).
function variants(file) {
  const { outputs, inputs, patterns } = patternsOf(file);
  const cues = patterns.map(({ input, desired }) => ({ input: input.map((v, i) => (i === 0 ? -v : v / 2)), desired }));
  const shifted = patterns.map(({ input }, p) => ({ input, desired: patterns[(p + 1) % patterns.length].desired }));
  return { cues: netText(outputs, inputs, cues), shifted: netText(outputs, inputs, shifted), outputs, inputs };
}

// The small examples: large.net takes long under node and is the browser's and the batch tests' case.
const exampleFiles = readdirSync(examples)
  .filter((name) => name.endsWith('.net') && name !== 'large.net')
  .sort()
  .map((name) => join(examples, name));

test("every example, both rules: a test file's recall is --test-csv's bytes, each pattern its row", async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-otherfile-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  for (const file of exampleFiles)
    for (const rule of ['hebb', 'delta']) {
      const name = `${basename(file)} ${rule}`;
      const testFile = join(folder, 'cues.net');
      writeFileSync(testFile, variants(file).cues);
      const want = native(file, [...batchSettings(rule), '--test', testFile, '--test-csv', join(folder, 'test.csv')], 'test.csv', folder);
      const end = trained(engine, file, settingsOf(rule));
      if (want === null) {
        assert.equal(end.reason, 'failure', name);
        continue;
      }
      const taken = value(engine.useTestFile('cues.net', readFileSync(testFile, 'latin1')));
      assert.equal(taken.ok, true, `${name}: ${JSON.stringify(taken)}`);
      assert.deepEqual(taken.file, { name: 'cues.net', patterns: patternsOf(file).patterns.length });
      assert.equal(value(engine.testCsv()), want, name);
      for (const line of want.trim().split('\n').slice(1)) {
        const [pattern, sse, cosine, recalledAs] = line.split(',');
        const r = value(engine.recallTest(Number(pattern)));
        assert.deepEqual([r.sse, r.cosine, r.recalledAs ?? 0], [Number(sse), Number(cosine), Number(recalledAs)], `${name}: ${line}`);
      }
      // The exploring part cues from it and recalls pattern 1 as the CSV's first row says.
      const view = value(engine.explore());
      assert.equal(view.testFile, 'cues.net', name);
      const first = want.trim().split('\n')[1].split(',');
      assert.equal(view.recall?.nearest ?? 0, Number(first[3]), name);
      assert.equal(view.recall?.fromTestSet ?? true, true, name);
      value(engine.useTrainingFile());
      assert.equal(value(engine.explore()).testFile, null, name);
    }
});

test('every example, both rules: files trained in turn from the kept weights give --then-csv\'s bytes', async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-otherfile-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  for (const file of exampleFiles)
    for (const rule of ['hebb', 'delta']) {
      const name = `${basename(file)} ${rule}`;
      const v = variants(file);
      const later = [
        { name: 'shifted.net', text: v.shifted },
        { name: 'cues.net', text: v.cues },
      ];
      for (const l of later) writeFileSync(join(folder, l.name), l.text);
      // Batch mode names the files as they were given, and the page knows only their names: the
      // command is run beside them, each given by its name.
      writeFileSync(join(folder, basename(file)), readFileSync(file));
      const want = native(
        basename(file),
        [...batchSettings(rule, 30, 5), ...later.flatMap((l) => ['--then', l.name]), '--then-csv', 'stages.csv'],
        'stages.csv',
        folder,
        folder,
      );
      const end = trained(engine, file, settingsOf(rule, 30, 5));
      if (want === null) continue; // an overflow: no stages to compare
      assert.notEqual(end.reason, 'failure', name);
      assert.equal(value(engine.stagesCsv()), null, `${name}: no stage before a later file`);
      let before = basename(file);
      for (const l of later) {
        const taken = value(engine.trainOnAnotherFile(l.name, l.text, `line of ${before}`));
        assert.equal(taken.ok, true, `${name}: ${JSON.stringify(taken)}`);
        assert.equal(taken.problem.fileName, l.name);
        assert.equal(taken.forgettingKept, true);
        assert.equal(continued(engine, settingsOf(rule, 30, 5)).reason, 'maxEpochs', name);
        const line = value(engine.keptRuns()).findLast((r) => r.label === `line of ${before}`);
        assert.equal(line.points.length, 30 / 5 + 1, name);
        l.lineEnd = line.points.at(-1).sse;
        l.before = before;
        before = l.name;
      }
      const got = value(engine.stagesCsv());
      assert.equal(got, want, name);
      later.forEach((l, k) => {
        const row = want.split('\n').find((r) => r.startsWith(`${k + 2},${l.name},${l.before},`));
        assert.equal(l.lineEnd, Number(row.split(',')[3]), `${name}: ${row}`);
      });
      // A new network learns no file after another.
      trained(engine, file, settingsOf(rule, 30, 5));
      assert.equal(value(engine.stagesCsv()), null, name);
    }
});

test('a file of other sizes, a bad file or no trained network is a value, and the memory stays', async () => {
  const engine = await newEngine();
  const file = join(examples, 'correlated.net');
  assert.equal(value(engine.useTestFile('x.net', readFileSync(file, 'latin1'))).refusal.refusal, 'untrained');
  trained(engine, file, settingsOf('delta'));
  const report = () => value(engine.sseCsv()) + JSON.stringify(value(engine.weights()));
  const before = report();
  for (const take of [(n, t) => engine.useTestFile(n, t), (n, t) => engine.trainOnAnotherFile(n, t, 'line')]) {
    const other = value(take('xor.net', readFileSync(join(examples, 'xor.net'), 'latin1')));
    assert.deepEqual(other, { ok: false, sizes: { memoryInputs: 4, memoryOutputs: 2, inputs: 3, outputs: 1 } });
    const bad = value(take('bad.net', '2,0,4,1\n1,1,x,0\n1,0\n'));
    assert.equal(bad.ok, false);
    assert.equal(bad.error.kind, 'not-a-number');
    assert.ok(value(engine.otherFileSentence()).includes('bad.net'));
  }
  assert.equal(report(), before);
  assert.equal(value(engine.keptRuns()).length, 0);
  assert.ok(engine.recallTest(1).failure, 'no test file to recall');
});
