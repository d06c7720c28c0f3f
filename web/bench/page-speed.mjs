#!/usr/bin/env node
// How fast the page's engine works beside the native engine, measured in one run so that the
// ratios hold on a machine whose load changes: Delta epochs of 256 x 256 x 64 and of large.net's
// shape in the page (headless Chromium, the folder served on 127.0.0.1, the page's own worker),
// the page's default degradation curve of large.net drawn from its button, with the longest wait
// between two frames on the page meanwhile, the native one-thread figures of build/bin/engine_speed
// before and after, the time from opening the page to ready to train (served and from file://),
// and the single file's size. A benchmark run, not a test: nothing here passes or fails.
//
// Every time is given twice: by the wall clock, and by the CPU time of the thread that did the
// work (the page's worker, node's main thread, the native process; read from Linux's /proc). On a
// machine shared with other work the wall clock mostly says how long the others kept the work
// waiting; the CPU time says what it cost.
//
//   node web/bench/page-speed.mjs [seconds per shape] [--load N] [--epochs]      (2 by default)
//
// --load N keeps N more processes busy on the machine all the while (each a loop that never
// waits), so that the ratios are also measured on a machine that another program loads.
// --epochs times the two shapes' epochs alone (page, module under node, native), a minute
// instead of several while the kernels are tuned.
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
import { processWithArgument, threadCpuMilliseconds, treeCpuMilliseconds } from './thread-cpu.mjs';
import { chooseExample, enterSettings, train } from '../tests/browser/page.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const loadIndex = process.argv.indexOf('--load');
const loaders = loadIndex >= 0 ? Number(process.argv[loadIndex + 1]) : 0;
const epochsOnly = process.argv.includes('--epochs');
const plain = process.argv.slice(2).filter((a, k, all) => a !== '--load' && all[k - 1] !== '--load' && a !== '--epochs');
const seconds = Number(plain[0] ?? 2);
const singleFile = join(root, 'build-web', 'mnemra-razu.html');
const site = join(root, 'build-web', 'site');
const largeNet = join(root, 'examples', 'large.net');
const nativeSpeed = process.env.ENGINE_SPEED ?? join(root, 'build', 'bin', 'engine_speed');
for (const [what, path] of [['the single file', singleFile], ['the folder', site], ['the native engine_speed', nativeSpeed]])
  if (!existsSync(path)) {
    console.error(`page-speed: ${what} is missing: ${path}`);
    process.exit(2);
  }

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values, digits = 1) => `${Math.min(...values).toFixed(digits)} to ${Math.max(...values).toFixed(digits)}`;

// The native engine on one thread (engine_speed): milliseconds an epoch of each shape by the
// wall clock and in CPU time, and the default curve of large.net (milliseconds of one, its CSV's hash).
function native() {
  const run = spawnSync(nativeSpeed, [String(seconds), ...(epochsOnly ? [] : [largeNet])], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`engine_speed failed: ${run.stderr}`);
  const epochs = new Map();
  for (const shape of shapes) {
    const line = run.stdout.split('\n').find((l) => l.startsWith(shape.name)) ?? '';
    const [wall, cpu] = [...line.matchAll(/: ([\d.e+]+) steps\/s/g)].map((m) => Number(m[1]));
    const steps = shape.inputs * shape.outputs * shape.patterns;
    epochs.set(shape.name, { wall: (1000 * steps) / wall, cpu: (1000 * steps) / cpu });
  }
  if (epochsOnly) return { epochs };
  const sweep = /median ([\d.]+) ms, ([\d.]+) ms of CPU time \(CSV hash ([0-9a-f]+)\)/.exec(run.stdout);
  if (!sweep) throw new Error(`engine_speed drew no curve: ${run.stdout}`);
  return { epochs, curve: { wall: Number(sweep[1]), cpu: Number(sweep[2]), hash: sweep[3] } };
}

// engine_speed's hash of a CSV (FNV-1a, 64 bits).
function hashOf(text) {
  let h = 14695981039346656037n;
  for (const byte of Buffer.from(text, 'utf8')) h = ((h ^ BigInt(byte)) * 1099511628211n) & 0xffffffffffffffffn;
  return h.toString(16).padStart(16, '0');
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

// Milliseconds an epoch of the page's engine module under node, without page, worker or
// messages (module-speed.mjs, in a node of its own: the module's start-up wants node without its
// fetch, which playwright needs).
function moduleEpochs() {
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', join(root, 'web', 'bench', 'module-speed.mjs'), String(seconds)], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`module-speed failed: ${run.stderr}`);
  return new Map(Object.entries(JSON.parse(run.stdout)));
}

// Opening to ready to train, as the page's own clock counts it from the navigation's start: the
// page's marker that its controls are wired, then one request answered by its engine (asked the
// moment the marker is set). Also the time as this driver sees it, which adds its own round trips
// to the browser (a few milliseconds on a quiet machine, hundreds under load).
async function openTimes(browser, url, times = 5) {
  const runs = [];
  for (let n = 0; n < times; ++n) {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      const marks = (window.mnemraOpenMarks = {});
      new MutationObserver((_, observer) => {
        if (document.body?.dataset.ready !== 'true') return;
        observer.disconnect();
        marks.ready = performance.now();
        window.mnemraPage.engine.history().then(() => {
          marks.answered = performance.now();
        });
      }).observe(document, { attributes: true, childList: true, subtree: true });
    });
    const page = await context.newPage();
    const start = performance.now();
    await page.goto(url);
    await page.waitForFunction(() => window.mnemraOpenMarks?.answered !== undefined, null, { polling: 5 });
    const marks = await page.evaluate(() => window.mnemraOpenMarks);
    runs.push({ ready: marks.ready, answered: marks.answered, driver: performance.now() - start });
    await context.close();
  }
  return runs;
}

const openWords = (runs) =>
  `${median(runs.map((r) => r.answered)).toFixed(0)} ms (${spread(runs.map((r) => r.answered), 0)}; the page's ready mark at ` +
  `${median(runs.map((r) => r.ready)).toFixed(0)} ms; as the driver saw it ${median(runs.map((r) => r.driver)).toFixed(0)} ms)`;

// The browser's processes, found by a switch of our own on its command line; the CPU time of the
// page's worker and of all of the browser's threads.
const marker = `--mnemra-page-speed=${process.pid}`;
let browserPid = null;
const workerCpu = () => threadCpuMilliseconds(browserPid, 'DedicatedWorker') ?? NaN;
const browserCpu = () => treeCpuMilliseconds(browserPid);

// An epoch in the page: the page's own engine client, so that its worker, its slices and their
// messages are counted as a student's run counts them. Milliseconds by the wall clock, of the
// worker's CPU time, and of the CPU time of the browser's other threads meanwhile.
async function pageEpochs(page, shape) {
  const timed = (epochs) =>
    page.evaluate(
      async ({ text, inputs, epochs }) => {
        const engine = window.mnemraPage.engine;
        const loaded = await engine.load('bench.net', text);
        if (!loaded.ok) throw new Error(loaded.error.english);
        const box = (number) => ({ number, blank: false });
        const settings = {
          rule: 'delta',
          useMaxEpochs: true,
          maxEpochs: box(epochs),
          useMinSse: false,
          minSse: box(0.05),
          rate: box(1 / inputs),
          printInterval: box(epochs),
        };
        const start = performance.now();
        const end = await engine.train(settings, false, () => {});
        if (end.reason !== 'maxEpochs') throw new Error(`the run ended: ${end.reason}`);
        return (performance.now() - start) / epochs;
      },
      { text: trainingText(shape), inputs: shape.inputs, epochs },
    );
  const guess = await timed(5); // also readies the memory's tables
  const epochs = Math.max(5, Math.round((seconds * 1000) / guess));
  const [worker, all] = [workerCpu(), browserCpu()];
  const wall = await timed(epochs);
  const cpu = (workerCpu() - worker) / epochs;
  return { wall, cpu, others: (browserCpu() - all) / epochs - cpu };
}

// The degradation curve as a student draws it: large.net trained with Delta at 0.002 for 500
// epochs, the exploring part's boxes as the page opens (flip, 0:1:0.1, 20 trials, seed 1), its
// Draw button clicked, until the button is enabled again (the curve drawn). Meanwhile the page's
// frames are counted: the longest time between two frames and the main thread's long tasks
// (over 50 ms) say whether the page kept painting and answering.
async function pageCurves(browser, address, times = 5) {
  const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await chooseExample(page, 'large.net');
  await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: 500, print: 10 }, 'en');
  await train(page);
  const boxes = await page.evaluate(() => ({
    damage: document.querySelector('input[name="x-curve-kind"]:checked').value,
    levels: document.getElementById('x-levels').value,
    trials: document.getElementById('x-trials').value,
    seed: document.getElementById('x-seed').value,
  }));
  const curves = [];
  for (let n = 0; n < times; ++n) {
    const [worker, all] = [workerCpu(), browserCpu()];
    const curve = await page.evaluate(async () => {
      const button = document.getElementById('x-draw-curve');
      const longTasks = [];
      const observer = new PerformanceObserver((list) => longTasks.push(...list.getEntries().map((e) => e.duration)));
      observer.observe({ type: 'longtask' });
      let frames = 0;
      let longestFrame = 0;
      let running = true;
      let last = await new Promise((r) => requestAnimationFrame(r));
      const frame = (now) => {
        longestFrame = Math.max(longestFrame, now - last);
        last = now;
        ++frames;
        if (running) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      const drawn = new Promise((r) => {
        const watch = new MutationObserver(() => {
          if (!button.disabled) {
            watch.disconnect();
            r(performance.now());
          }
        });
        watch.observe(button, { attributes: true, attributeFilter: ['disabled'] });
      });
      const start = performance.now();
      button.click();
      const end = await drawn;
      running = false;
      // One more frame, so that a long wait for the curve's last frame is counted too.
      await new Promise((r) => requestAnimationFrame(r));
      observer.disconnect();
      const csv = await window.mnemraPage.engine.curveCsv();
      return { wall: end - start, frames, longestFrame, longTasks, csv };
    });
    curves.push({ ...curve, cpu: workerCpu() - worker, others: browserCpu() - all - (workerCpu() - worker) });
  }
  await context.close();
  return { boxes, curves };
}

// A student's run: large.net trained from the page's own Start button (Delta 0.002, a printout
// every 10 epochs), with the status lines and the chart drawn as the printouts come, at 1366 x 768.
// Milliseconds an epoch by the wall clock from the click to the run's end, of the worker's CPU
// time, and of the CPU time of the browser's other threads (the page's drawing among them).
async function studentRun(browser, address, epochs) {
  const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await chooseExample(page, 'large.net');
  await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: epochs, print: 10 }, 'en');
  const [worker, all] = [workerCpu(), browserCpu()];
  const start = performance.now();
  await train(page, { timeout: 900_000 });
  const wall = (performance.now() - start) / epochs;
  const cpu = (workerCpu() - worker) / epochs;
  const others = (browserCpu() - all) / epochs - cpu;
  await context.close();
  return { wall, cpu, others };
}

const before = loadavg();
console.log(`machine: ${cpus().length} cores, load average ${before.map((l) => l.toFixed(2)).join(' ')} (1, 5, 15 min)`);
// The other programs that load the machine: busy until this run ends.
const load = Array.from({ length: loaders }, () => spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' }));
if (loaders > 0) console.log(`${loaders} more process${loaders === 1 ? '' : 'es'} kept busy all the while`);
const { server, address } = await serve();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', marker] });
browserPid = processWithArgument(marker);
try {
  const nativeBefore = native();
  const page = await (await browser.newContext()).newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  // Three runs of each shape, the median of each figure: the rest of the machine stretches even
  // the CPU time of a run now and then (its caches are shared).
  const inPage = new Map();
  for (const shape of shapes) {
    const runs = [];
    for (let n = 0; n < 3; ++n) runs.push(await pageEpochs(page, shape));
    const of = (key) => median(runs.map((r) => r[key]));
    inPage.set(shape.name, { wall: of('wall'), cpu: of('cpu'), others: of('others'), cpus: runs.map((r) => r.cpu) });
  }
  await page.context().close();
  const { boxes, curves } = epochsOnly ? {} : await pageCurves(browser, address);
  const largeShape = shapes[1].name;
  const studentEpochs = Math.max(500, Math.round((seconds * 2000) / nativeBefore.epochs.get(largeShape).wall));
  const students = [];
  for (let n = 0; n < (epochsOnly ? 0 : 3); ++n) students.push(await studentRun(browser, address, studentEpochs));
  const underNode = moduleEpochs();
  const nativeAfter = native();

  const f = (v, width = 9) => v.toFixed(3).padStart(width);
  const r = (v, width = 7) => v.toFixed(2).padStart(width);
  console.log('\nDelta epoch, one thread, ms: native (wall, CPU), page (wall, worker CPU, the browser\'s other threads\' CPU), module under node (wall, CPU)');
  console.log('shape                             native      cpu      page      cpu   others     node      cpu | page/native wall cpu | node/native wall cpu');
  for (const shape of shapes) {
    const nb = nativeBefore.epochs.get(shape.name);
    const na = nativeAfter.epochs.get(shape.name);
    const n = { wall: (nb.wall + na.wall) / 2, cpu: (nb.cpu + na.cpu) / 2 };
    const p = inPage.get(shape.name);
    const m = underNode.get(shape.name);
    console.log(
      `${shape.name.padEnd(30)} ${f(n.wall)}${f(n.cpu)}${f(p.wall)}${f(p.cpu)}${f(p.others)}${f(m.wall)}${f(m.cpu)} |` +
        `${r(p.wall / n.wall, 17)}${r(p.cpu / n.cpu)} |${r(m.wall / n.wall, 17)}${r(m.cpu / n.cpu)}` +
        `   (native ${nb.wall.toFixed(3)}/${nb.cpu.toFixed(3)} before, ${na.wall.toFixed(3)}/${na.cpu.toFixed(3)} after;` +
        ` page CPU ${spread(p.cpus, 3)}, median of 3)`,
    );
  }

  // The curves, a student's run, the opening times and the file's size.
  if (!epochsOnly) {
    {
      const n = { wall: (nativeBefore.epochs.get(largeShape).wall + nativeAfter.epochs.get(largeShape).wall) / 2, cpu: (nativeBefore.epochs.get(largeShape).cpu + nativeAfter.epochs.get(largeShape).cpu) / 2 };
      const of = (key) => median(students.map((s) => s[key]));
      console.log(`\na student's run of large.net from the page's Start (Delta 0.002, ${studentEpochs} epochs, a printout every 10, drawn), ms an epoch, median of 3:`);
      console.log(`  page ${of('wall').toFixed(3)} wall (${spread(students.map((s) => s.wall), 3)}), ${of('cpu').toFixed(3)} worker CPU, ${of('others').toFixed(3)} CPU of the browser's other threads;` +
        ` page/native ${(of('wall') / n.wall).toFixed(2)} wall, ${(of('cpu') / n.cpu).toFixed(2)} CPU`);
    }

    const nativeCurve = { wall: (nativeBefore.curve.wall + nativeAfter.curve.wall) / 2, cpu: (nativeBefore.curve.cpu + nativeAfter.curve.cpu) / 2 };
    const later = curves.slice(1);
    const same = curves.every((c) => hashOf(c.csv) === nativeBefore.curve.hash);
    console.log(`\ndegradation curve of large.net (${boxes.damage} ${boxes.levels}, ${boxes.trials} trials, seed ${boxes.seed}; Delta 0.002, 500 epochs), ms:`);
    console.log(`  native, one thread: ${nativeCurve.wall.toFixed(1)} wall, ${nativeCurve.cpu.toFixed(1)} CPU` +
      ` (${nativeBefore.curve.wall.toFixed(1)}/${nativeBefore.curve.cpu.toFixed(1)} before, ${nativeAfter.curve.wall.toFixed(1)}/${nativeAfter.curve.cpu.toFixed(1)} after)`);
    console.log(`  page, first curve: ${curves[0].wall.toFixed(1)} wall, ${curves[0].cpu.toFixed(1)} worker CPU:` +
      ` page/native ${(curves[0].wall / nativeCurve.wall).toFixed(2)} wall, ${(curves[0].cpu / nativeCurve.cpu).toFixed(2)} CPU`);
    const mw = median(later.map((c) => c.wall));
    const mc = median(later.map((c) => c.cpu));
    console.log(`  page, the next ${later.length} (median): ${mw.toFixed(1)} wall (${spread(later.map((c) => c.wall))}), ${mc.toFixed(1)} worker CPU` +
      ` (${spread(later.map((c) => c.cpu))}): page/native ${(mw / nativeCurve.wall).toFixed(2)} wall, ${(mc / nativeCurve.cpu).toFixed(2)} CPU`);
    console.log(`  the browser's other threads meanwhile: ${median(curves.map((c) => c.others)).toFixed(1)} ms of CPU a curve (median)`);
    console.log(`  the same CSV as the native curve (the batch mode's --sweep bytes): ${same ? 'yes' : 'NO'}`);
    const longest = Math.max(...curves.map((c) => c.longestFrame));
    const longTasks = curves.flatMap((c) => c.longTasks);
    console.log(`  while the curves ran: ${curves.reduce((s, c) => s + c.frames, 0)} frames, the longest time between two ${longest.toFixed(1)} ms` +
      ` (per curve ${curves.map((c) => c.longestFrame.toFixed(0)).join(', ')}); main-thread tasks over 50 ms: ${longTasks.length}` +
      `${longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''}`);

    const served = await openTimes(browser, address);
    const fromFile = await openTimes(browser, pathToFileURL(singleFile).href);
    console.log(`\nopening to ready to train (median of 5, by the page's clock): served ${openWords(served)}`);
    console.log(`  the single file from file:// ${openWords(fromFile)}`);
    const bytes = readFileSync(singleFile);
    console.log(`single file: ${statSync(singleFile).size} bytes, gzip -9 ${gzipSync(bytes, { level: 9 }).length} bytes`);
  }
} finally {
  await browser.close();
  server.kill();
  for (const busy of load) busy.kill();
}
console.log(`load average at the end ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
