// The page's problem editor in the engine's module under node: the edits and their refusals on the
// problems the page hands in, a request outside the problem as a failure value, the generator's
// checks in the desktop editor's order and words (in German too), and the analysis where the rank
// is too costly or every input is zero. The bytes of generated problems and the sentences of a
// dependent one are held to the desktop program by the browser tests (web/tests/browser/editor.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { readLinguist } from '../../tools/linguist.mjs';
import { root, value, engineModule } from './module.mjs';

const Marks = { decimal: '.', group: ',' };

async function newEditor() {
  return new (await engineModule()).ProblemEditor();
}

const problem = (inputs, outputs, rows) => ({ inputs, outputs, secondHeaderValue: 0, patterns: rows.length, values: rows.flat() });
const valuesOf = (answer) => {
  assert.equal(answer.kind, 'problem', JSON.stringify(answer));
  return Array.from(answer.problem.values);
};

// Two inputs and one output: [1, 0 | 1] and [0, 0.5 | -1].
const small = problem(2, 1, [[1, 0, 1], [0, 0.5, -1]]);

test('the edits give the problems the desktop editor makes', async () => {
  const e = await newEditor();
  const edit = (p, op, ...args) => value(e.edit(op, p, args));
  const table = [
    [small, ['cycle', 'input', 0, 1], [1, 1, 1, 0, 0.5, -1]], // 0 -> +1
    [small, ['cycle', 'output', 1, 0], [1, 0, 1, 0, 0.5, 0]], // -1 -> 0
    [small, ['cycle', 'input', 1, 1], [1, 0, 1, 0, -1, -1]], // any other value -> -1
    [small, ['setValue', 'output', 0, 0, -2.5, '-2.5'], [1, 0, -2.5, 0, 0.5, -1]],
    [small, ['addPattern', 0], [1, 0, 1, 0, 0, 0, 0, 0.5, -1]], // zeros after the chosen pattern
    [problem(2, 1, []), ['addPattern', 0], [0, 0, 0]], // the first of none
    [small, ['duplicatePattern', 1], [1, 0, 1, 0, 0.5, -1, 0, 0.5, -1]],
    [small, ['removePattern', 0], [0, 0.5, -1]],
    [problem(2, 1, []), ['removePattern', 0], []], // nothing to remove
    [small, ['movePattern', 1, 0], [0, 0.5, -1, 1, 0, 1]],
    [problem(2, 2, [[1, -1, 0, 0]]), ['autoAssociate'], [1, -1, 1, -1]],
    [small, ['resize', 3, 2, 1], [1, 0, 0, 1, 0]], // new units zeros, the second pattern dropped
  ];
  for (const [p, [op, ...args], want] of table) assert.deepEqual(valuesOf(edit(p, op, ...args)), want, `${op} ${JSON.stringify(args)}`);
  e.delete();
});

test('edits the editor refuses are said, and a request outside the problem is a failure value', async () => {
  const e = await newEditor();
  const refused = (p, op, ...args) => {
    const answer = value(e.edit(op, p, args));
    assert.equal(answer.kind, 'refused', `${op} ${JSON.stringify(args)}`);
    return answer.sentence;
  };
  const counts = 'The numbers of units and patterns must be whole numbers from 1 to 32767.';
  for (const sizes of [[0, 1, 1], [1.5, 1, 1], [1, 32768, 1], [1, 1, null]]) assert.equal(refused(small, 'resize', ...sizes), counts, JSON.stringify(sizes));
  const tooLarge = "The editor holds problems of at most 4194304 values (patterns x (inputs + outputs)); batch mode's --generate makes larger ones.";
  assert.equal(refused(small, 'resize', 100, 100, 20972), tooLarge); // 20972 x 200 values
  assert.equal(valuesOf(value(e.edit('resize', small, [100, 100, 20971]))).length, 20971 * 200);
  assert.equal(refused(small, 'setValue', 'input', 0, 0, null, '1-'), '"1-" is not a number.');
  for (const [op, ...args] of [['cycle', 'input', 2, 0], ['cycle', 'output', 0, 1], ['setValue', 'input', 0, 2, 1, '1'], ['removePattern', 5], ['movePattern', 0, 2], ['cycle', 'sideways', 0, 0]]) {
    const answer = e.edit(op, small, args);
    assert.ok(answer.failure, `${op} ${JSON.stringify(args)} was answered: ${JSON.stringify(answer.value)}`);
  }
  // Values that do not fill the patterns are no problem.
  assert.ok(e.edit('autoAssociate', { ...small, values: [1, 0, 1] }, []).failure);
  e.delete();
});

const request = (change) => ({
  generator: 'random', inputs: 4, outputs: 2, patterns: 3, seed: '1', overlap: null,
  prototypes: null, perPrototype: null, noise: null, auto: false, coding: 'as-made', ...change,
});

test("the generator's checks come in the desktop editor's order and words, in German too", async () => {
  const e = await newEditor();
  const said = (change) => {
    const answer = value(e.generate(request(change)));
    assert.equal(answer.kind, 'refused', JSON.stringify(change));
    return answer.sentence;
  };
  const de = readLinguist(readFileSync(join(root, 'translations/mnemra-razu_de.ts'), 'utf8')).contexts.ProblemEditor;
  const seed = 'The seed must be a whole number from 0 to 18446744073709551615.';
  const table = [
    // the sizes before the seed
    [{ inputs: 0, seed: 'x' }, 'The numbers of units and patterns must be whole numbers from 1 to 32767.'],
    [{ seed: '+1' }, seed],
    [{ seed: '18446744073709551616' }, seed],
    [{ seed: '' }, seed],
    [{ generator: 'hadamard', inputs: 6 }, null], // the generator's own sentence
    [{ generator: 'random', inputs: 4096, outputs: 4096, patterns: 600 },
      "The editor holds problems of at most 4194304 values (patterns x (inputs + outputs)); batch mode's --generate makes larger ones."],
  ];
  for (const [change, want] of table) {
    const english = said(change);
    if (want !== null) assert.equal(english, want, JSON.stringify(change));
    else assert.match(english, /power of two/);
  }
  // The exemplars' boxes: the patterns box is not read, theirs are.
  assert.equal(value(e.generate(request({ generator: 'exemplars', patterns: 1, prototypes: 2, perPrototype: 3, noise: 0.1 }))).problem.patterns, 6);
  assert.notEqual(said({ generator: 'exemplars', prototypes: 2, perPrototype: null, noise: 0.1 }), '');
  value(e.setLanguage(de));
  assert.equal(said({ seed: '-1' }), de[seed]);
  assert.doesNotMatch(said({ generator: 'hadamard', inputs: 6 }), /power of two/);
  value(e.setLanguage({}));
  assert.match(said({ generator: 'hadamard', inputs: 6 }), /power of two/);
  e.delete();
});

test('the analysis says when the rank is too costly to work out, and when every input is zero', async () => {
  const e = await newEditor();
  const big = { inputs: 1000, outputs: 1, secondHeaderValue: 0, patterns: 1000, values: new Array(1000 * 1001).fill(1) };
  const a = value(e.analyse(big, Marks));
  assert.equal(a.verdict, 'The problem is too large to work out its rank here.');
  assert.equal(a.rank, '');
  assert.equal(a.cosines.length, 0);
  assert.match(a.rate, / Here B = 0\.002\. /);
  const zero = value(e.analyse(problem(2, 1, [[0, 0, 1], [0, 0, -1]]), { decimal: ',', group: '.' }));
  assert.equal(zero.bound, Infinity);
  assert.match(zero.rate, / Every input is zero, so no rate overshoots\. /);
  assert.equal(zero.rank, 'Rank R = 0 of P = 2 patterns.');
  assert.deepEqual(Array.from(zero.cosines), [0, 0, 0, 0]);
  // B with the region's decimal mark: 2 / 3 to three digits.
  assert.match(value(e.analyse(problem(3, 1, [[1, 1, 1, 0]]), { decimal: ',', group: '.' })).rate, / Here B = 0,667\. /);
  e.delete();
});

test("a training file's text opens as the loader reads it, and a bad one is the loader's sentence", async () => {
  const e = await newEditor();
  const opened = value(e.open('1,7,2,2\n1,-0\n0.5,1\n1\n-1\n'));
  assert.equal(opened.kind, 'problem');
  assert.deepEqual(
    { ...opened.problem, values: Array.from(opened.problem.values) },
    { inputs: 2, outputs: 1, secondHeaderValue: 7, patterns: 2, values: [1, -0, 1, 0.5, 1, -1] },
  );
  // Written again as the desktop writes it, the second header value and the -0 kept.
  assert.equal(value(e.netText(opened.problem)), '1,7,2,2\n1,-0\n0.5,1\n1\n-1\n');
  const bad = value(e.open('1,0,2,2\n1,x\n'));
  assert.equal(bad.kind, 'refused');
  assert.notEqual(bad.sentence, '');
  e.delete();
});
