// The page's engine reads a training file from its bytes as the desktop's loader reads the file:
// Latin-1 letters (bytes that are no UTF-8), a byte-order mark and CR LF line ends give the report,
// the CSV and the refusal's sentence of `mnemra-razu --batch`; and the chart's note on an SSE
// history that stopped at its capacity is the batch mode's, at the capacity's edge.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { EnglishPhrases } from './phrases.mjs';
import { root, nativeProgram, examples, value, newEngine, requireNative, box, entry } from './module.mjs';

const fixtures = join(root, 'web', 'tests', 'browser', 'fixtures');

const Marks = { decimal: '.', group: ',', minus: '-', exponential: 'E' };
const AllSections = [1, 1, 1, 1, 1, 1, 1];
const settings = (maxEpochs, print) => entry('delta', { maxEpochs: box(maxEpochs), printInterval: box(print) });
const NoteSentence = 'The history holds the first %1 printouts; epochs after %2 are not charted.';

// The batch mode on a copy of the file in a folder of its own: its report (every section), its
// CSV and what it said on the error stream, with the status.
function batch(file, maxEpochs, print) {
  requireNative();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-web-bytes-'));
  try {
    const name = file.split('/').pop();
    copyFileSync(file, join(folder, name));
    const args = ['--lang', 'en', '--batch', name, '--rule', 'delta', '--rate', '0.1', '--max-epochs', String(maxEpochs)];
    args.push('--print', String(print), '--sections', 'all', '--report', 'report.txt', '--sse-csv', 'sse.csv');
    const run = spawnSync(nativeProgram, args, {
      cwd: folder,
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    });
    const said = run.stderr.toString('utf8');
    if (run.status !== 0) return { status: run.status, said };
    return { status: 0, said, report: readFileSync(join(folder, 'report.txt')), csv: readFileSync(join(folder, 'sse.csv')) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function stamp(report) {
  const lines = report.toString('utf8').split('\n').map((line) => line.replace(/\r+$/, ''));
  const after = (phrase) => lines.find((l) => l.startsWith(phrase)).slice(phrase.length);
  return { date: after(EnglishPhrases.dateOfAnalysis), time: after(EnglishPhrases.timeOfAnalysis) };
}

const bytesOf = (file) => new Uint8Array(readFileSync(file));

test('files with Latin-1 notes, or a byte-order mark and CR LF, train to the batch mode\'s report and CSV', async () => {
  const engine = await newEngine();
  for (const name of ['latin1-notes.net', 'bom-crlf.net']) {
    const file = join(fixtures, name);
    const want = batch(file, 100, 10);
    assert.equal(want.status, 0, `${name}: ${want.said}`);
    const loaded = value(engine.load(name, bytesOf(file)));
    assert.equal(loaded.ok, true, `${name}: ${JSON.stringify(loaded.error)}`);
    assert.equal(value(engine.start(settings(100, 10), false)), null);
    while (!value(engine.slice(Infinity)).end);
    const report = value(engine.report({ sections: AllSections, phrases: EnglishPhrases, marks: Marks, ...stamp(want.report) }));
    assert.equal(Buffer.from(report, 'utf8').compare(want.report), 0, `${name}: the report differs\n${report}`);
    assert.equal(Buffer.from(value(engine.sseCsv()), 'utf8').compare(want.csv), 0, `${name}: the CSV differs`);
  }
  engine.delete();
});

test('a value with a byte that is no UTF-8 is refused in the batch mode\'s words, the byte quoted as it escapes it', async () => {
  const engine = await newEngine();
  for (const name of ['latin1-value.net', 'bom-crlf-latin1-value.net']) {
    const file = join(fixtures, name);
    const want = batch(file, 100, 10);
    assert.equal(want.status, 1, name);
    const result = value(engine.load(name, bytesOf(file)));
    assert.equal(result.ok, false, name);
    assert.equal(`${name}: ${result.error.sentence}\n`, want.said, name);
    assert.match(result.error.sentence, /\\xE9"\.$/, `${name}: the byte is quoted as the escape`);
  }
  engine.delete();
});

test('the note on a full SSE history is the batch mode\'s, from the first run that outgrows it', async () => {
  const engine = await newEngine();
  const file = join(examples, 'orthogonal.net');
  // One printout an epoch: epoch 0 and 1999 printouts fill the history; one epoch more is not charted.
  for (const [maxEpochs, truncated] of [[1999, false], [2000, true], [2600, true]]) {
    const want = batch(file, maxEpochs, 1);
    assert.equal(want.status, 0, want.said);
    const noteLine = want.said.split('\n').find((line) => line.startsWith('orthogonal.net: The history'));
    assert.equal(noteLine !== undefined, truncated, `${maxEpochs} epochs: ${want.said}`);
    value(engine.load('orthogonal.net', bytesOf(file)));
    assert.equal(value(engine.historyLimitNote(NoteSentence)), '', 'no note before a run');
    assert.equal(value(engine.start(settings(maxEpochs, 1), false)), null);
    while (!value(engine.slice(Infinity)).end);
    const note = value(engine.historyLimitNote(NoteSentence));
    assert.equal(note, truncated ? noteLine.slice('orthogonal.net: '.length) : '', `${maxEpochs} epochs`);
    // The CSV and the report's history still hold what the engine stored, as the batch mode's do.
    assert.equal(Buffer.from(value(engine.sseCsv()), 'utf8').compare(want.csv), 0, `${maxEpochs} epochs: the CSV differs`);
    const report = value(engine.report({ sections: AllSections, phrases: EnglishPhrases, marks: Marks, ...stamp(want.report) }));
    assert.equal(Buffer.from(report, 'utf8').compare(want.report), 0, `${maxEpochs} epochs: the report differs`);
    value(engine.reset());
    assert.equal(value(engine.historyLimitNote(NoteSentence)), '', 'no note after a reset');
  }
  engine.delete();
});
