#!/usr/bin/env node
// How fast the page's engine trains beside the native engine, measured in one run so that the
// ratios hold on a machine whose load changes: Delta epochs of 256 x 256 x 64 and of large.net's
// shape in the page (headless Chromium, the folder served on 127.0.0.1, the page's own worker),
// the native one-thread figure of build/bin/engine_speed before and after, the time from opening
// the page to ready to train (served and from file://), and the single file's size. A benchmark
// run, not a test: nothing here passes or fails.
//
//   node web/bench/page-speed.mjs [seconds per shape]      (2 by default)
//
// Needs build-web/ (tools/build-web.sh) and build/bin/engine_speed (its target in bench/).
import { chromium } from 'playwright-core';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { shapes, trainingText } from './shapes.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const seconds = Number(process.argv[2] ?? 2);
const singleFile = join(root, 'build-web', 'mnemra-razu.html');
const site = join(root, 'build-web', 'site');
const nativeSpeed = process.env.ENGINE_SPEED ?? join(root, 'build', 'bin', 'engine_speed');
for (const [what, path] of [['the single file', singleFile], ['the folder', site], ['the native engine_speed', nativeSpeed]])
  if (!existsSync(path)) {
    console.error(`page-speed: ${what} is missing: ${path}`);
    process.exit(2);
  }

// Milliseconds an epoch natively on one thread, from engine_speed's steps per second.
function nativeEpochs() {
  const run = spawnSync(nativeSpeed, [String(seconds)], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`engine_speed failed: ${run.stderr}`);
  const result = new Map();
  for (const shape of shapes) {
    const line = run.stdout.split('\n').find((l) => l.startsWith(shape.name));
    const stepsPerSecond = Number(/: ([\d.e+]+) steps\/s/.exec(line ?? '')?.[1]);
    result.set(shape.name, (1000 * shape.inputs * shape.outputs * shape.patterns) / stepsPerSecond);
  }
  return result;
}

function serve() {
  return new Promise((resolveAddress, reject) => {
    const server = spawn(process.execPath, [join(root, 'web', 'serve.mjs'), site, '--port', '8650'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const address = /http:\/\/127\.0\.0\.1:\d+\/?/.exec(text)?.[0];
      if (address) resolveAddress({ server, address });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds an epoch of the page's engine module under node, without page, worker or
// messages (module-speed.mjs, in a node of its own: the module's start-up wants node without its
// fetch, which playwright needs).
function moduleEpochs() {
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', join(root, 'web', 'bench', 'module-speed.mjs'), String(seconds)], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`module-speed failed: ${run.stderr}`);
  return new Map(Object.entries(JSON.parse(run.stdout)));
}

// Opening to ready to train: the page's marker that its engine answers and its controls are wired.
async function openTimes(browser, url, times = 5) {
  const took = [];
  for (let n = 0; n < times; ++n) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = performance.now();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]', { polling: 5 });
    // Ready to train means the engine answers too: one request through the worker.
    await page.evaluate(() => window.mnemraPage.engine.history());
    took.push(performance.now() - start);
    await context.close();
  }
  return median(took);
}

// Milliseconds an epoch in the page: the page's own engine client, so that its worker, its
// slices and their messages are counted as a student's run counts them.
async function pageEpochs(page, shape) {
  return page.evaluate(
    async ({ text, inputs, seconds }) => {
      const engine = window.mnemraPage.engine;
      const loaded = await engine.load('bench.net', text);
      if (!loaded.ok) throw new Error(loaded.error.english);
      const box = (number) => ({ number, blank: false });
      const settings = (epochs) => ({
        rule: 'delta',
        useMaxEpochs: true,
        maxEpochs: box(epochs),
        useMinSse: false,
        minSse: box(0.05),
        rate: box(1 / inputs),
        printInterval: box(epochs),
      });
      const timed = async (epochs) => {
        const start = performance.now();
        const end = await engine.train(settings(epochs), false, () => {});
        if (end.reason !== 'maxEpochs') throw new Error(`the run ended: ${end.reason}`);
        return (performance.now() - start) / epochs;
      };
      const guess = await timed(5); // also readies the memory's tables
      const epochs = Math.max(5, Math.round((seconds * 1000) / guess));
      return timed(epochs);
    },
    { text: trainingText(shape), inputs: shape.inputs, seconds },
  );
}

const before = loadavg();
console.log(`machine: ${cpus().length} cores, load average ${before.map((l) => l.toFixed(2)).join(' ')} (1, 5, 15 min)`);
const { server, address } = await serve();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  const nativeBefore = nativeEpochs();
  const page = await (await browser.newContext()).newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  const inPage = new Map();
  for (const shape of shapes) inPage.set(shape.name, await pageEpochs(page, shape));
  const underNode = moduleEpochs();
  const nativeAfter = nativeEpochs();
  console.log('\nDelta epoch, one thread          native ms    page ms   page/native   module under node ms   node/native');
  for (const shape of shapes) {
    const native = (nativeBefore.get(shape.name) + nativeAfter.get(shape.name)) / 2;
    const web = inPage.get(shape.name);
    const node = underNode.get(shape.name);
    console.log(
      `${shape.name.padEnd(30)} ${native.toFixed(3).padStart(10)} ${web.toFixed(3).padStart(10)} ${(web / native).toFixed(2).padStart(12)}` +
        ` ${node.toFixed(3).padStart(22)} ${(node / native).toFixed(2).padStart(13)}` +
        `   (native ${nativeBefore.get(shape.name).toFixed(3)} before, ${nativeAfter.get(shape.name).toFixed(3)} after)`,
    );
  }
  const served = await openTimes(browser, address);
  const fromFile = await openTimes(browser, pathToFileURL(singleFile).href);
  console.log(`\nopening to ready to train (median of 5): served ${served.toFixed(0)} ms, single file from file:// ${fromFile.toFixed(0)} ms`);
  const bytes = readFileSync(singleFile);
  console.log(`single file: ${statSync(singleFile).size} bytes, gzip -9 ${gzipSync(bytes, { level: 9 }).length} bytes`);
} finally {
  await browser.close();
  server.kill();
}
console.log(`load average at the end ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
