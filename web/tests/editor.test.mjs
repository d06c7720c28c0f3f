// The editor's TypeScript: its undo steps keep the problems bit for bit and forget what a new
// edit makes unreachable; a link's generator parts become the engine's request as --generate reads
// its options, a broken one none, and the request written back reads as the same request.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';

const { EditHistory, sameBits, UndoLimit } = await loadTs('editor-history.ts');
const { generatorRequest, generatorLink, generatorParts } = await loadTs('editor-link.ts');
const { parseLink, linkFragment } = await loadTs('link.ts');

const problem = (values, sizes = { inputs: 2, outputs: 1 }) => ({
  ...sizes,
  secondHeaderValue: 0,
  patterns: values.length / (sizes.inputs + sizes.outputs),
  values,
});

test('undo and redo give back the very problems, and a new edit forgets what was undone', () => {
  const a = problem([1, 0, 1]);
  const b = problem([1, -1, 1]);
  const c = problem([1, -1, 1, 0, 0, 0]);
  const h = new EditHistory(a);
  assert.equal(h.canUndo(), false);
  assert.equal(h.push(problem([1, 0, 1])), false, 'an edit that changes nothing is no step');
  assert.equal(h.push(b), true);
  assert.equal(h.push(c), true);
  assert.equal(h.undo(), true);
  assert.equal(h.problem, b);
  assert.equal(h.undo(), true);
  assert.equal(h.problem, a);
  assert.equal(h.undo(), false);
  assert.equal(h.redo(), true);
  assert.equal(h.problem, b);
  assert.equal(h.canRedo(), true);
  h.push(problem([0, 0, 0]));
  assert.equal(h.canRedo(), false, 'a new edit leaves nothing to redo');
  assert.equal(h.push(h.problem, true), true, 'a pattern copied or moved is a step even with the same values');
  h.reset(a);
  assert.deepEqual([h.canUndo(), h.canRedo(), h.problem], [false, false, a]);
});

test('the undo steps stop at the limit, the oldest going first', () => {
  const h = new EditHistory(problem([0, 0, 0]));
  for (let k = 1; k <= UndoLimit + 5; ++k) h.push(problem([k, 0, 0]));
  let undone = 0;
  while (h.undo()) ++undone;
  assert.equal(undone, UndoLimit);
  assert.deepEqual(h.problem.values, [5, 0, 0]);
});

test('problems are compared as the file writes their bits', () => {
  const table = [
    [problem([0, 1, 1]), problem([-0, 1, 1]), false],
    [problem([NaN, 1, 1]), problem([NaN, 1, 1]), true],
    [problem([1, 1, 1]), problem([1, 1, 1], { inputs: 1, outputs: 2 }), false],
    [problem([1, 1, 1]), { ...problem([1, 1, 1]), secondHeaderValue: 3 }, false],
    [problem([0.1, 0.2, 0.3]), problem([0.1, 0.2, 0.3]), true],
  ];
  for (const [a, b, same] of table) assert.equal(sameBits(a, b), same, JSON.stringify([a, b]));
});

const choices = { examples: ['xor.net'], views: ['editor'] };
const request = (address) => generatorRequest(parseLink(address, choices).state);

test("a link's generator is the request --generate's options make, with its defaults", () => {
  const table = [
    ['#generator=random&generator-inputs=8&generator-outputs=4&generator-patterns=6',
      { generator: 'random', inputs: 8, outputs: 4, patterns: 6, seed: '1', overlap: null, prototypes: null, perPrototype: null, noise: null, auto: false, coding: 'as-made' }],
    ['#generator=overlap&generator-seed=18446744073709551615&generator-inputs=20&generator-outputs=5&generator-patterns=7&generator-overlap=0.35&generator-coding=01',
      { generator: 'overlap', inputs: 20, outputs: 5, patterns: 7, seed: '18446744073709551615', overlap: 0.35, prototypes: null, perPrototype: null, noise: null, auto: false, coding: '01' }],
    // auto: the outputs are the inputs; exemplars read no patterns
    ['#generator=exemplars&generator-seed=7&generator-inputs=10&generator-prototypes=2&generator-per-prototype=5&generator-noise=0.3&generator-auto=1',
      { generator: 'exemplars', inputs: 10, outputs: 10, patterns: 1, seed: '7', overlap: null, prototypes: 2, perPrototype: 5, noise: 0.3, auto: true, coding: 'as-made' }],
  ];
  for (const [address, want] of table) {
    const got = request(address);
    assert.deepEqual(got, want, address);
    // Written back and read again: the same request.
    assert.deepEqual(request(linkFragment(generatorLink(got))), got, address);
  }
});

test('a generator without what it needs makes no request, and its parts are named as the address had them', () => {
  const table = [
    '#generator=random&generator-inputs=8&generator-outputs=4', // no patterns
    '#generator=overlap&generator-inputs=8&generator-outputs=4&generator-patterns=3', // no overlap
    '#generator=exemplars&generator-inputs=8&generator-outputs=4&generator-prototypes=2&generator-noise=0.1', // no exemplars of each
    '#generator=random&generator-patterns=3&generator-outputs=2', // no inputs
    '#generator-seed=5&generator-inputs=3', // no generator
  ];
  for (const address of table) assert.equal(request(address), null, address);
  const { state, ignored } = parseLink('#generator=hadamard&generator-seed=007&generator-inputs=6&generator-coding=bad&generator-noise=x', choices);
  assert.deepEqual(ignored, ['generator-coding=bad', 'generator-noise=x']);
  assert.deepEqual(generatorParts(state), ['generator=hadamard', 'generator-seed=7', 'generator-inputs=6']);
  assert.deepEqual(parseLink('#generator=smash', choices).ignored, ['generator=smash']);
});
