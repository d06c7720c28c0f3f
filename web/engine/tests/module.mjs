// What the tests of the page's engine module share: where the module and the desktop program
// are, an answer's value, a fresh instance of the module, and the batch mode's training settings.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const modulePath = join(root, 'build-web', 'engine', 'mnemra-engine.mjs');
export const nativeProgram = process.env.MNEMRA_RAZU ?? join(root, 'build', 'bin', 'mnemra-razu');
export const examples = join(root, 'examples');

// The {value} of an answer; a {failure} fails the test with the engine's number and description.
export function value(answer) {
  assert.equal(answer.failure, undefined, `the engine failed: ${JSON.stringify(answer.failure)}`);
  return answer.value;
}

// A module of its own for each caller: nothing one test leaves in it reaches another.
export async function engineModule() {
  assert.ok(existsSync(modulePath), `${modulePath} is missing: run tools/build-web-engine.sh`);
  const { default: create } = await import(pathToFileURL(modulePath).href);
  return create();
}

export async function newEngine() {
  return new (await engineModule()).Engine();
}

// The desktop program the bytes are held to.
export function requireNative() {
  assert.ok(existsSync(nativeProgram), `${nativeProgram} is missing: build mnemra-razu first`);
}

export const box = (number) => ({ number, blank: false });

// The batch mode's defaults, which are the training screen's, with the changes given.
export function entry(rule, change = {}) {
  return {
    rule,
    useMaxEpochs: true,
    maxEpochs: box(100),
    useMinSse: false,
    minSse: box(0.05),
    rate: box(0.1),
    printInterval: box(10),
    ...change,
  };
}
