// The capacity run's front end: the engine's answers worded as the problem editor and batch mode
// word them in each language, and the chart laid out as the editor draws it (the legend's
// entries, marks and bars, the diverged lines, the axes).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';
import { EN, DE, programTables } from './tables.mjs';

const { i18n, words, capacityChart, chart } = await loadTs('testing/capacity-bundle.ts');
i18n.setTables(programTables());

test("a diverged rule in batch mode's words, the numbers in the region's marks", () => {
  const curve = { inputs: 64, outputs: 8, rate: 0.1 };
  i18n.setLanguage('en');
  assert.equal(
    words.divergenceWords({ rule: 'delta', patterns: 1, bound: 2 / 64, safeRate: 0.0078 }, curve, EN),
    'The Delta rule at rate 0.1 diverged at P = 1 (64 inputs, 8 outputs): its error grew instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = 0.0313; a rate of B / 4 or below, such as 0.0078, is safe.',
  );
  assert.equal(
    words.divergenceWords({ rule: 'hebb', patterns: 3, bound: 0.5, safeRate: 0.12 }, { ...curve, rate: 1e308 }, EN),
    'The Hebb rule at rate 1E+308 overflowed at P = 3 (64 inputs, 8 outputs): its weights or responses left the range of numbers. Try a smaller rate.',
  );
  i18n.setLanguage('de');
  const german = words.divergenceWords({ rule: 'delta', patterns: 12, bound: 2 / 64, safeRate: 0.0078 }, curve, DE);
  assert.match(german, /^Die Delta-Regel mit Lernrate 0,1 ist bei P = 12 \(64 Eingaben, 8 Ausgaben\) divergiert/);
  assert.match(german, /= 0,0313; .*0,0078/);
  i18n.setLanguage('en');
});

test("a bounded Delta rule that ended worse than zero weights in batch mode's words", () => {
  const curve = { inputs: 3, outputs: 1, rate: 0.001 };
  i18n.setLanguage('en');
  assert.equal(
    words.circlingWords({ rule: 'delta', patterns: 2, bound: 2 / 3, safeRate: 0.16 }, curve, EN),
    'The Delta rule at rate 0.001 stayed bounded, but at P = 2 (3 inputs, 1 output) its final weights give a larger error than zero weights do: pattern by pattern at this rate the weights circle without settling, away from the least SSE (which is never above that of zero weights). A smaller rate, with enough epochs, circles nearer it; these patterns give the rate bound B = 2 / max ||x||^2 = 0.667.',
  );
  for (const [language, marks, start] of [
    ['de', DE, /^Die Delta-Regel mit Lernrate 0,001 /],
    ['fr', undefined, /^La règle delta au taux 0,001 /],
  ]) {
    i18n.setLanguage(language);
    const said = words.circlingWords({ rule: 'delta', patterns: 2, bound: 2 / 3, safeRate: 0.16 }, curve, marks ?? DE);
    assert.match(said, start);
    assert.match(said, /= 0,667\.$/);
  }
  i18n.setLanguage('en');
});

test("the page's refusals in the editor's words, the engine's as the engine said them", () => {
  const refusal = (kind, count = 0, sentence = '') => ({ kind: 'refused', refusal: kind, count, sentence });
  const cases = [
    [refusal('units', 32767), 'The numbers of units and patterns must be whole numbers from 1 to 32767.'],
    [refusal('epochs', 32767), 'The most epochs of the Delta rule must be a whole number from 1 to 32767.'],
    [refusal('seed'), 'Please enter a seed: a whole number from 0 to 18446744073709551615.'],
    [refusal('tooLarge'), 'The capacity could not be measured: it is too large for the memory.'],
    [refusal('settings', 0, 'The pool holds 3 patterns, fewer than the 4 asked for.'), 'The pool holds 3 patterns, fewer than the 4 asked for.'],
  ];
  for (const language of ['en', 'de', 'fr']) {
    i18n.setLanguage(language);
    for (const [value, english] of cases) {
      const said = words.capacityRefusalWords(value);
      if (language === 'en' || value.refusal === 'settings') assert.equal(said, english);
      else {
        assert.notEqual(said, english, `${language}: ${value.refusal} in English`);
        if (value.count) assert.ok(said.includes('32767'), said);
      }
    }
  }
  i18n.setLanguage('en');
});

const measure = (text, size) => text.length * size * 0.55;
const colours = { ...chart.LIGHT, ...capacityChart.CAPACITY_LIGHT };

// Points of both rules for P = 1..most: mean(P, rule) or null for a diverged one.
function curveOf(most, mean, change = {}) {
  const points = [];
  for (let p = 1; p <= most; ++p)
    for (const rule of ['hebb', 'delta']) {
      const m = mean(p, rule);
      points.push(m === null
        ? { patterns: p, rule, meanCosine: NaN, sdCosine: NaN, recalled: NaN, diverged: true }
        : { patterns: p, rule, meanCosine: m, sdCosine: 0.05, recalled: 1, diverged: false });
    }
  const average = [];
  for (let n = 0; n <= 200; ++n) average.push(1 + ((Math.max(2, most) - 1) * n) / 200, 0.9);
  return { points, inputs: 16, outputs: 8, random: true, rate: 0.1, diverged: [], average, ...change };
}

function laidOut(curve, width = 720) {
  i18n.setLanguage('en');
  const shapes = capacityChart.layoutCapacity(curve, width, 480, words.capacityChartTexts(curve.inputs, EN), colours, measure);
  const texts = shapes.filter((s) => s.kind === 'text').map((s) => s.text);
  const marks = (colour) => shapes.filter((s) => s.kind === 'rect' && s.w === 5 && s.fill === colour).length;
  const lines = (colour) => shapes.filter((s) => s.kind === 'line' && s.stroke === colour).length;
  return { shapes, texts, marks, lines };
}

test("the chart's legend, marks, bars and diverged lines follow the editor's", () => {
  const cases = [
    { name: 'random pools', curve: curveOf(3, () => 0.8),
      keys: ['± one sd', 'Hebb cosine', 'Hebb recalled', 'Delta cosine', 'Delta recalled', '1/sqrt(1 + (P - 1)/N)'], absent: ['Hebb diverged', 'Delta diverged'], hebbMarks: 3 + 1, deltaMarks: 3 + 1 },
    { name: "a problem's own patterns: no bars", curve: curveOf(3, () => 0.8, { random: false }),
      keys: ['Hebb cosine', 'Delta recalled'], absent: ['± one sd'], hebbMarks: 4, deltaMarks: 4 },
    { name: 'Delta diverged from P = 2', curve: curveOf(3, (p, rule) => (rule === 'delta' && p >= 2 ? null : 0.8)),
      keys: ['Delta cosine', 'Delta diverged'], absent: ['Hebb diverged'], hebbMarks: 4, deltaMarks: 1 + 1 },
    { name: 'Delta diverged at every P: no curve, no entry for it', curve: curveOf(3, (p, rule) => (rule === 'delta' ? null : 0.8)),
      keys: ['Hebb cosine', 'Delta diverged'], absent: ['Delta cosine', 'Delta recalled'], hebbMarks: 4, deltaMarks: 0 },
    { name: 'more than 20 Ps: no marks', curve: curveOf(25, () => 0.8),
      keys: ['Hebb cosine'], absent: [], hebbMarks: 0, deltaMarks: 0 },
  ];
  for (const c of cases) {
    const { texts, marks } = laidOut(c.curve);
    for (const key of c.keys) assert.ok(texts.includes(key), `${c.name}: no ${key}`);
    for (const key of c.absent) assert.ok(!texts.includes(key), `${c.name}: ${key} drawn`);
    // The points' marks and the legend's one, where the curve is marked.
    assert.equal(marks(colours.hebb), c.hebbMarks, `${c.name}: Hebb's marks`);
    assert.equal(marks(colours.delta), c.deltaMarks, `${c.name}: Delta's marks`);
    assert.ok(texts.includes('How Many Patterns The Memory Holds (N = 16 Inputs)'), c.name);
  }
  // Bars at every k-th P beyond 20 (and the last): 25 Ps, every second, 13 a rule, 3 lines each.
  const many = laidOut(curveOf(25, () => 0.8));
  assert.equal(many.lines(colours.hebbBars), 13 * 3 + 1);
  assert.equal(laidOut(curveOf(3, () => 0.8, { random: false })).lines(colours.hebbBars), 0);
});

test('the value axis goes down to -1 where a mean or a bar goes below 0, the P axis in nice steps', () => {
  const label = (texts, v) => texts.includes(v);
  assert.ok(label(laidOut(curveOf(3, () => 0.8)).texts, '0.00'));
  assert.ok(!label(laidOut(curveOf(3, () => 0.8)).texts, '-1.00'));
  assert.ok(label(laidOut(curveOf(3, (p) => (p === 2 ? -0.2 : 0.8))).texts, '-1.00'));
  // A bar below 0 counts for random pools only, as the editor draws bars only for them.
  assert.ok(label(laidOut(curveOf(3, () => 0.02)).texts, '-1.00'));
  assert.ok(!label(laidOut(curveOf(3, () => 0.02, { random: false })).texts, '-1.00'));
  for (const [span, interval] of [[1, 1], [9, 1], [23, 5], [99, 10], [150, 20], [2000, 200]])
    assert.equal(capacityChart.capacityTickInterval(span), interval, `span ${span}`);
  // The P axis' labels are whole multiples of the interval within the axis.
  const { texts } = laidOut(curveOf(24, () => 0.8));
  for (const v of ['5', '10', '15', '20']) assert.ok(texts.includes(v), `no label ${v}`);
});
