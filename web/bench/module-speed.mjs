#!/usr/bin/env node
// The page's engine module (build-web/engine/mnemra-engine.mjs) under node, trained in slices as
// the page's worker trains it: milliseconds a Delta epoch for each of page-speed.mjs's shapes, as
// JSON: { shape: { wall, cpu } }, cpu the milliseconds of CPU time of node's main thread an epoch.
// Run by page-speed.mjs: node --no-experimental-fetch web/bench/module-speed.mjs [seconds]
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { shapes, trainingText } from './shapes.mjs';
import { taskCpuMilliseconds } from './thread-cpu.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const seconds = Number(process.argv[2] ?? 2);
const { default: create } = await import(pathToFileURL(join(root, 'build-web', 'engine', 'mnemra-engine.mjs')).href);
const module = await create();
const result = {};
for (const shape of shapes) {
  const engine = new module.Engine();
  const loaded = engine.load('bench.net', trainingText(shape)).value;
  if (!loaded.ok) throw new Error(loaded.error.english);
  const box = (number) => ({ number, blank: false });
  const timed = (epochs) => {
    const settings = { rule: 'delta', useMaxEpochs: true, maxEpochs: box(epochs), useMinSse: false, minSse: box(0.05), rate: box(1 / shape.inputs), printInterval: box(epochs) };
    const start = performance.now();
    const cpu = taskCpuMilliseconds(process.pid);
    if (engine.start(settings, false).value !== null) throw new Error('the run did not start');
    while (!engine.slice(20).value.end);
    return { wall: (performance.now() - start) / epochs, cpu: (taskCpuMilliseconds(process.pid) - cpu) / epochs };
  };
  const guess = timed(5).wall;
  result[shape.name] = timed(Math.max(5, Math.round((seconds * 1000) / guess)));
  engine.delete();
}
console.log(JSON.stringify(result));
