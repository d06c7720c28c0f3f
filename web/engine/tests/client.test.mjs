// The page's WorkerEngineClient against the worker's side of the messages, over a MessageChannel
// in node: the promises, the printouts of a run as they come, Stop heard between slices while
// other requests are still answered, and the engine's failures as EngineErrors with their values.
// The TypeScript is bundled with the page's esbuild (web/node_modules: cd web && npm ci).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { EnglishPhrases } from './phrases.mjs';
import { root, modulePath, examples, box, entry } from './module.mjs';

const esbuildPath = join(root, 'web', 'node_modules', 'esbuild', 'lib', 'main.js');

// The client's bundle the last bundled() made.
let lastBundle = '';

async function bundled(t) {
  assert.ok(existsSync(esbuildPath), 'esbuild is missing: cd web && npm ci');
  assert.ok(existsSync(modulePath), `${modulePath} is missing: run tools/build-web-engine.sh`);
  const { build } = await import(pathToFileURL(esbuildPath).href);
  const out = mkdtempSync(join(tmpdir(), 'mnemra-web-client-'));
  t.after(() => rmSync(out, { recursive: true, force: true }));
  await build({
    entryPoints: [join(root, 'web/src/engine/client.ts'), join(root, 'web/src/engine/serve.ts')],
    bundle: true,
    format: 'esm',
    platform: 'node',
    outdir: out,
    logLevel: 'error',
  });
  lastBundle = join(out, 'client.js');
  const { WorkerEngineClient, EngineError } = await import(pathToFileURL(lastBundle).href);
  const { serveEngine } = await import(pathToFileURL(join(out, 'serve.js')).href);
  const { default: create } = await import(pathToFileURL(modulePath).href);
  const { port1, port2 } = new MessageChannel();
  serveEngine(port2, create());
  const client = new WorkerEngineClient(port1);
  port1.start();
  port2.start();
  t.after(() => {
    port1.close();
    port2.close();
  });
  return { client, EngineError };
}

const text = (name) => readFileSync(join(examples, name), 'latin1');

test('the client loads, checks, trains with its printouts as they come, and reads the memory', async (t) => {
  const { client } = await bundled(t);
  const loaded = await client.load('digits.net', text('digits.net'));
  assert.equal(loaded.ok, true);
  assert.equal(loaded.problem.fileName, 'digits.net');
  assert.deepEqual(await client.check(entry('delta', { rate: box(0.02) }), false), { kind: 'accepted' });
  const points = [];
  const end = await client.train(entry('delta', { rate: box(0.02) }), false, (p) => points.push(...p));
  assert.equal(end.reason, 'maxEpochs');
  assert.equal(end.epochCount, 100);
  assert.deepEqual(points, await client.history());
  assert.equal(points.length, 11); // epoch 0, 10, ..., 100
  const w = await client.weights();
  assert.ok(Array.isArray(w.connections) && Array.isArray(w.lastChange));
  assert.equal(w.connections.length, loaded.problem.inputs * loaded.problem.outputs);
  const p = await client.probe(1);
  assert.ok(Array.isArray(p.response));
  assert.equal(p.desired.length, loaded.problem.outputs);
  const csv = await client.sseCsv();
  assert.ok(csv.startsWith('epoch,sse\n'));
  const report = await client.report({
    sections: [1, 1, 1, 1, 1, 1, 1],
    phrases: EnglishPhrases,
    date: '13.12.2026',
    time: '12:00:00',
    marks: { decimal: ',', group: '.', minus: '-', exponential: 'E' },
  });
  assert.match(report, /Results Of Training With File: digits\.net/);
  assert.match(report, /Learning rate: 0,02/, 'the region\'s decimal mark is the caller\'s');
});

test('Stop ends a long run at the next slice, and the worker answers between slices', async (t) => {
  const { client } = await bundled(t);
  assert.equal((await client.load('large.net', text('large.net'))).ok, true);
  let stopped = false;
  let pointsSeen = 0;
  const run = client.train(entry('delta', { maxEpochs: box(10000000), rate: box(0.0001), printInterval: box(1) }), false, (p) => {
    pointsSeen += p.length;
  });
  // While the run goes on, other requests are answered: the worker goes back to its queue. The
  // memory under training stays: neither another file nor a new network replaces it meanwhile.
  const during = await client.history();
  assert.ok(during.length >= 1);
  await assert.rejects(client.load('xor.net', text('xor.net')), /A run is under way/);
  await assert.rejects(client.reset(), /A run is under way/);
  await new Promise((resolve) => setTimeout(resolve, 200));
  client.stop();
  stopped = true;
  const end = await run;
  assert.ok(stopped);
  assert.equal(end.reason, 'stopped');
  assert.ok(end.epochCount > 0 && end.epochCount < 10000000, String(end.epochCount));
  // A point an epoch, the untrained one first, as long as the history has room.
  const stored = Math.min(end.epochCount + 1, 2000);
  assert.equal((await client.history()).length, stored);
  assert.equal(pointsSeen, stored);
  // After Stop the memory is there to continue.
  const rest = await client.train(entry('delta', { maxEpochs: box(2), printInterval: box(1), rate: box(0.0001) }), true, () => {});
  assert.equal(rest.reason, 'maxEpochs');
  assert.equal(rest.epochCount, end.epochCount + 2);
});

test('failures reach the page as values: a bad file, refused settings, a probe outside', async (t) => {
  const { client, EngineError } = await bundled(t);
  assert.equal((await client.load('xor.net', text('xor.net'))).ok, true);
  const bad = await client.load('bad.net', '1,0,2,1\n1,x\n');
  assert.equal(bad.ok, false);
  assert.match(bad.error.sentence, /^The training file "bad\.net" could not be loaded: /);
  await assert.rejects(client.probe(5), (e) => e instanceof EngineError && e.failure.number === 9);
  await assert.rejects(
    client.train(entry('delta', { rate: box(-1) }), false, () => {}),
    (e) => e instanceof EngineError && e.verdict.kind === 'warning' && e.verdict.refusal === 'Rate',
  );
  const end = await client.train(entry('delta', { printInterval: { number: null, blank: false } }), false, () => {});
  assert.deepEqual(end.failure, { number: 13, kind: 'type-mismatch', description: 'Type mismatch' });
  assert.equal(end.reason, 'failure');
  // xor.net is still the problem: four patterns.
  assert.equal((await client.probe(4)).desired.length, 1);
});

test('the curve tells its progress slice by slice, Cancel ends it, and the exploring requests are answered meanwhile', async (t) => {
  const { client } = await bundled(t);
  assert.equal((await client.load('large.net', text('large.net'))).ok, true);
  // Before a run: refused as the screen refuses, naming the file.
  assert.deepEqual(await client.curve({ damage: 'flip', first: 0, last: 1, step: 0.1, trials: 5, seed: '1' }, () => {}), {
    kind: 'refused', refusal: 'untrained', count: 0, fraction: false, sentence: '', trainingFile: 'large.net',
  });
  await client.train(entry('delta', { maxEpochs: box(3), printInterval: box(1) }), false, () => {});
  const cue = await client.drawCue(2, 'noise', 0.5, '7', false);
  assert.equal(cue.kind, 'view');
  assert.ok(Array.isArray(cue.cue) && Array.isArray(cue.connections) && Array.isArray(cue.recall.response));

  const told = [];
  const curve = client.curve({ damage: 'weight-noise', first: 0, last: 2, step: 0.1, trials: 500, seed: '5' }, (p) => told.push(p));
  // Answered between two slices of the curve, from the exploration as it stood.
  const during = await client.cycleCue(1, 1);
  assert.deepEqual(during.marks.slice(0, 2), [1, 0]);
  await assert.rejects(client.curve({ damage: 'flip', first: 0, last: 1, step: 0.5, trials: 1, seed: '1' }, () => {}), /A curve is under way/);
  while (told.length < 2) await new Promise((resolve) => setTimeout(resolve, 20));
  client.cancelCurve();
  assert.deepEqual(await curve, { kind: 'cancelled' });
  assert.ok(told.every((p, k) => p.total === 21 * 500 && p.done > 0 && (k === 0 || p.done >= told[k - 1].done)), JSON.stringify(told.slice(0, 3)));
  assert.equal((await client.curveCsv()).refusal, 'noCurve');

  // A short curve to its end: its points, and its CSV to save.
  const done = await client.curve({ damage: 'flip', first: 0, last: 1, step: 0.5, trials: 2, seed: '1' }, () => {});
  assert.equal(done.kind, 'done');
  assert.deepEqual(done.points.map((p) => p.level), [0, 0.5, 1]);
  assert.match(await client.curveCsv(), /^damage,level,mean_cosine,sd_cosine,recalled\nflip,0,/);
});

test('a worker that stops fails the requests waiting and every later one, with its reason', async (t) => {
  const { EngineError } = await bundled(t);
  // A stand-in for the browser's Worker: takes the messages and answers none, until it fails.
  class Worker extends EventTarget {
    postMessage() {}
  }
  const before = globalThis.Worker;
  globalThis.Worker = Worker;
  t.after(() => {
    globalThis.Worker = before;
  });
  const { WorkerEngineClient: Client } = await import(pathToFileURL(lastBundle).href);
  const worker = new Worker();
  const client = new Client(worker);
  const waiting = client.load('xor.net', text('xor.net'));
  const stopped = new Event('error');
  stopped.message = 'out of memory';
  worker.dispatchEvent(stopped);
  await assert.rejects(waiting, (e) => e instanceof EngineError && e.message === 'out of memory' && e.failure === undefined);
  await assert.rejects(client.reset(), (e) => e instanceof EngineError && e.message === 'out of memory');
});
