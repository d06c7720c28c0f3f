// The exploring part's front end: the engine's answers worded as the exploring screen words them
// in each language, the boxes read as the screen reads them, the roving focus of the cue's values,
// and the curve's layout and the point under the pointer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';
import { EN, DE, programTables } from './tables.mjs';

const { i18n, words, curve, chart } = await loadTs('testing/explore-bundle.ts');
i18n.setTables(programTables());

function view(recall, change = {}) {
  return {
    kind: 'view', inputs: 3, outputs: 2, patterns: 4, pattern: 1, cue: [1, 0, 0], marks: [0, 0, 0], seed: '1',
    weightsDamaged: false, largestWeight: 1, connections: [1, 0, 0, 1, -1, 0], recall, recallFailure: null,
    finalSse: 0.125, finalSseFailure: null, ...change,
  };
}
const recall = (change) => ({ response: [1, 0], desired: [1, 0], cosine: 0.5, sse: 1234.5, nearest: 1, recalledOwn: true, ...change });

test('the recall in the screen\'s words: own pattern, another (marked), none, no response', () => {
  const cases = [
    ['en', EN, recall(), ['cosine(A, D): 0.5', 'pattern SSE: 1,234.5', 'recalled as pattern 1', false]],
    ['en', EN, recall({ nearest: 3, recalledOwn: false, cosine: -1 }), ['cosine(A, D): -1', 'pattern SSE: 1,234.5', 'recalled as pattern 3 (!)', true]],
    ['en', EN, recall({ nearest: null, recalledOwn: false, cosine: 0 }), ['cosine(A, D): 0', 'pattern SSE: 1,234.5', 'recalled as no pattern', true]],
    ['de', DE, recall({ nearest: 3, recalledOwn: false }), ['Kosinus(A, D): 0,5', null, 'abgerufen: Muster 3 (!)', true]],
  ];
  for (const [lang, marks, r, [cosine, sse, recalled, wrong]] of cases) {
    i18n.setLanguage(lang);
    const said = words.recallWords(view(r), marks);
    assert.equal(said.cosine, cosine, lang);
    if (sse !== null) assert.equal(said.sse, sse, lang);
    assert.equal(said.recalled, recalled, lang);
    assert.equal(said.wrong, wrong, lang);
  }
  i18n.setLanguage('en');
  const none = words.recallWords(view(null, { recallFailure: { number: 6, description: 'Overflow' } }), EN);
  assert.equal(none.cosine, 'No response: Overflow');
  assert.equal(none.recalled, '');
  assert.equal(words.finalSseWords(view(recall()), EN), 'Cues from the training file. SSE of the final weights over its 4 patterns: 0.125');
});

test('on the least-squares weights the final SSE is named theirs and the distance is said, in each language', () => {
  const best = view(recall(), { leastSquares: true, distance: 0.25, finalSse: 0.5 });
  i18n.setLanguage('en');
  assert.equal(words.finalSseWords(best, EN), 'Cues from the training file. SSE of the least-squares weights over its 4 patterns (the least possible): 0.5');
  assert.equal(words.finalSseWords({ ...best, testFile: 'test.net' }, EN), 'Cues from the test file test.net. SSE of the least-squares weights over its 4 patterns: 0.5');
  assert.equal(words.distanceWords(best, EN), 'Distance of the trained weights to these: 0.25');
  // On the trained weights no distance is said.
  assert.equal(words.distanceWords(view(recall()), EN), '');
  i18n.setLanguage('de');
  assert.equal(words.distanceWords(best, DE), 'Abstand der trainierten Gewichte zu diesen: 0,25');
  i18n.setLanguage('en');
});

test('every refusal gets the screen\'s sentence, the curve\'s own with its numbers in place', () => {
  const refused = (refusal, change = {}) => ({ kind: 'refused', refusal, count: 0, fraction: false, sentence: '', trainingFile: '', ...change });
  i18n.setLanguage('en');
  const english = [
    [refused('untrained', { trainingFile: 'xor.net' }), 'There is no trained network for xor.net: train the network on it first.'],
    [refused('pattern', { count: 7 }), 'Please enter a pattern number from 1 to 7.'],
    [refused('amount', { fraction: true }), 'Please enter an amount from 0 to 1: the fraction of values to damage.'],
    [refused('amount'), "Please enter an amount of 0 or more: the noise's standard deviation as a multiple of the root mean square."],
    [refused('seed'), 'Please enter a seed: a whole number from 0 to 18446744073709551615.'],
    [refused('inputUnits', { count: 64 }), 'Please list input units from 1 to 64, such as 1, 4-6.'],
    [refused('levels'), 'Please enter the levels as first:last:step, such as 0:1:0.1.'],
    [refused('trials', { count: 100000 }), 'Please enter a number of trials from 1 to 100000.'],
    [refused('settings', { sentence: 'The first level cannot be negative.' }), 'The first level cannot be negative.'],
    [refused('noCurve'), 'There is no curve yet: choose a damage and Draw The Curve first.'],
  ];
  for (const [r, want] of english) assert.equal(words.refusalWords(r), want);
  i18n.setLanguage('de');
  assert.equal(words.refusalWords(refused('amount', { fraction: true })), 'Bitte geben Sie eine Stärke von 0 bis 1 ein: den Anteil der zu schädigenden Werte.');
  // The curve's own refusal is the engine's sentence, already in the student's language.
  assert.equal(words.refusalWords(refused('settings', { sentence: 'Der erste Wert' })), 'Der erste Wert');
  i18n.setLanguage('en');
});

test('the levels box read as first:last:step in the region\'s way', () => {
  const cases = [
    ['0:1:0.1', 'en', [0, 1, 0.1]],
    ['0:1:0,1', 'de', [0, 1, 0.1]],
    [' 0 : 2 : 0.25 ', 'en', [0, 2, 0.25]],
    ['0:1', 'en', [null, null, null]],
    ['0:1:0.1:2', 'en', [null, null, null]],
    ['0:x:0.1', 'en', [0, null, 0.1]],
  ];
  for (const [text, lang, [first, last, step]] of cases) assert.deepEqual(words.readLevels(text, lang), { first, last, step }, text);
});

test('the cue\'s values: their names, and the keys that move the focus among them', () => {
  i18n.setLanguage('de');
  assert.equal(words.cueCellWords(2, -0.5, 1, DE), 'Eingabeeinheit 2 des Hinweisreizes: -0,5 (per Klick negiert)');
  i18n.setLanguage('en');
  assert.equal(words.cueCellWords(3, 0, 2, EN), 'Input unit 3 of the cue: 0 (set to 0 by a click)');
  const moves = [
    ['ArrowRight', 0, 5, 1],
    ['ArrowRight', 4, 5, 4],
    ['ArrowLeft', 0, 5, 0],
    ['ArrowUp', 3, 5, 2],
    ['Home', 3, 5, 0],
    ['End', 1, 5, 4],
    ['Enter', 1, 5, null],
    ['ArrowRight', 0, 0, null],
  ];
  for (const [key, at, count, want] of moves) assert.equal(words.nextCell(key, at, count), want, `${key} at ${at} of ${count}`);
});

test('the curve\'s axes and the point under the pointer', () => {
  const p = (level, meanCosine, sdCosine, recalled) => ({ level, meanCosine, sdCosine, recalled });
  // The axis spans the levels swept, as the screen's chart does.
  assert.deepEqual(curve.curveRanges([p(0, 0.9, 0.05, 1), p(0.5, 0.3, 0.1, 0.4)]), { left: 0, right: 0.5, bottom: 0 });
  // A bar below 0 takes the axis down to -1; levels beyond 1 widen it.
  assert.deepEqual(curve.curveRanges([p(0, 0.9, 0, 1), p(2, 0.05, 0.1, 0)]), { left: 0, right: 2, bottom: -1 });
  // One level alone still has an axis.
  assert.deepEqual(curve.curveRanges([p(3, 1, 0, 1)]), { left: 3, right: 4, bottom: 0 });

  const points = [p(0, 1, 0, 1), p(0.5, 0.5, 0.2, 0.5), p(1, -0.5, 0.1, 0)];
  const texts = { title: 'T', xTitle: 'x', yTitle: 'y', cosineKey: 'c', barsKey: 'b', recalledKey: 'r', number: String };
  const colours = { ...chart.LIGHT, ...curve.CURVE_LIGHT };
  const shapes = curve.layoutCurve(points, 600, 400, texts, colours, (t, size) => t.length * size * 0.6);
  const marks = shapes.filter((s) => s.kind === 'rect' && s.fill === colours.cosine);
  assert.equal(marks.length, points.length);
  // Levels grow left to right, and the lower mean cosine sits lower on the chart.
  assert.ok(marks[0].x < marks[1].x && marks[1].x < marks[2].x);
  assert.ok(marks[0].y < marks[1].y && marks[1].y < marks[2].y);
  for (const [k, mark] of marks.entries()) assert.equal(curve.curvePointAt(points, shapes, mark.x + 2 + 3), k);
  assert.equal(curve.curvePointAt([], shapes, 10), null);
  // A level title too long for a narrow chart is set smaller to fit.
  const measureText = (t, size) => t.length * size * 0.6;
  const narrow = curve.layoutCurve(points, 300, 300, { ...texts, xTitle: 'x'.repeat(60) }, colours, measureText);
  const title = narrow.find((s) => s.kind === 'text' && s.text === 'x'.repeat(60));
  assert.ok(measureText(title.text, title.size) <= 300, String(title.size));
  // Every shape lies within the picture.
  for (const s of shapes) {
    if (s.kind === 'line') for (const v of [s.x1, s.x2]) assert.ok(v >= 0 && v <= 600, JSON.stringify(s));
    if (s.kind === 'line') for (const v of [s.y1, s.y2]) assert.ok(v >= 0 && v <= 400, JSON.stringify(s));
  }
});
