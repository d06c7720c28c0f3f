// The SSE chart's value axis: nice steps from 0 on the linear scale, powers of ten over the
// history's decades on the logarithmic one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';

const chart = await loadTs('chart.ts');

test('linear ticks run from 0 past the top in steps of 1, 2 or 5 times a power of ten', () => {
  const cases = [
    // top, most intervals, ticks
    [4, 8, [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4]],
    [4, 4, [0, 1, 2, 3, 4]],
    [3.7, 4, [0, 1, 2, 3, 4]],
    [0.3, 3, [0, 0.1, 0.2, 0.3]],
    [0.03960396, 5, [0, 0.01, 0.02, 0.03, 0.04]],
    [97, 5, [0, 20, 40, 60, 80, 100]],
    [1500, 3, [0, 500, 1000, 1500]],
    [1, 10, [0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1]],
    [0, 5, [0, 1]],
    [Infinity, 5, [0, 1]],
    [NaN, 5, [0, 1]],
  ];
  for (const [top, most, expected] of cases) assert.deepEqual(chart.linearTicks(top, most), expected, `top ${top}, most ${most}`);
  for (let top = 0.013; top < 1e7; top *= 3.7) {
    const ticks = chart.linearTicks(top, 6);
    assert.ok(ticks.length - 1 <= 6, `at most 6 intervals for ${top}`);
    assert.ok(ticks[ticks.length - 1] >= top, `the last tick reaches ${top}`);
    assert.ok(ticks[ticks.length - 2] < top, `no tick more than needed for ${top}`);
  }
});

test('log ticks are the decades around the positive values, two at least', () => {
  const cases = [
    // values, most labels, ticks
    [[4, 0.0123], 10, [0.01, 0.1, 1, 10]],
    [[5, 5], 10, [0.1, 1, 10]],
    [[1, 10], 10, [0.1, 1, 10]],
    [[100, 0.001], 10, [0.001, 0.01, 0.1, 1, 10, 100]],
    [[0, 0.5, 2], 10, [0.1, 1, 10]],
    [[0, 0], 10, [0.1, 1, 10]],
    [[1e-12, 1e6], 4, [1e-12, 1e-7, 1e-2, 1e3, 1e8]],
    [[7.3e-28, 4], 6, [1e-28, 1e-23, 1e-18, 1e-13, 1e-8, 1e-3, 100]],
    [[1e-12, 1e6], 9, [1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 1e-2, 1, 100, 1e4, 1e6]],
    [[NaN, Infinity, 3], 10, [0.1, 1, 10]],
  ];
  for (const [values, most, expected] of cases) assert.deepEqual(chart.logTicks(values, most), expected, `values ${values}`);
  // whatever the room, the axis reaches the largest value and the smallest positive one
  for (let most = 2; most < 12; ++most) {
    const ticks = chart.logTicks([3e-17, 0.4, 250], most);
    assert.ok(ticks[0] <= 3e-17 && ticks[ticks.length - 1] >= 250, `most ${most}: ${ticks}`);
    assert.ok(ticks.length - 1 <= most, `most ${most}: ${ticks.length} labels`);
  }
});

test('the chart draws a bar a printout and its captions, and the SVG holds them', () => {
  const texts = { title: 'T', xTitle: 'Sweeps', yTitle: 'SSE', zeroNote: 'zero', number: (v) => String(v) };
  const points = [{ epoch: 0, sse: 4 }, { epoch: 10, sse: 1 }, { epoch: 20, sse: 0 }];
  const measure = (s, size) => s.length * size * 0.6;
  const linear = chart.layoutChart(points, false, 600, 400, texts, chart.LIGHT, measure);
  const bars = linear.filter((s) => s.kind === 'rect' && s.fill === chart.LIGHT.barFill);
  assert.equal(bars.length, 3);
  assert.ok(bars[0].h > bars[1].h && bars[1].h > bars[2].h && bars[2].h === 0);
  assert.ok(Math.abs(bars[0].h / bars[1].h - 4) < 1e-9, 'linear bars stand in the ratio of their SSE');
  const log = chart.layoutChart(points, true, 600, 400, texts, chart.LIGHT, measure);
  const logBars = log.filter((s) => s.kind === 'rect' && s.fill === chart.LIGHT.barFill);
  assert.ok(logBars[2].h > 0, 'an SSE of 0 is marked at the bottom of the log axis');
  assert.ok(log.some((s) => s.kind === 'text' && s.text === 'zero'));
  // the bar under the pointer: each slot answers with its own printout, the margins with none
  const centre = (b) => b.x + b.w / 2;
  bars.forEach((b, k) => assert.equal(chart.barAt(linear, chart.LIGHT.barFill, centre(b) + b.w * 0.6), k));
  assert.equal(chart.barAt(linear, chart.LIGHT.barFill, 1), null);
  assert.equal(chart.barAt(linear, chart.LIGHT.barFill, 599), null);
  assert.equal(chart.barAt([], chart.LIGHT.barFill, 100), null);
  const svg = chart.toSvg(log, 600, 400);
  for (const caption of ['>T<', '>Sweeps<', '>SSE<', '>10<']) assert.ok(svg.includes(caption), caption);
  assert.equal(chart.toSvg([{ kind: 'text', x: 0, y: 0, text: 'a<b & "c"', size: 10, align: 'start', fill: '#000' }], 1, 1).includes('a&lt;b &amp; &quot;c&quot;'), true);
});

test('a value axis whose labels grow long reads in the short form, zero as it is', () => {
  const texts = { number: (v) => String(v), short: (v) => v.toExponential(1) };
  assert.deepEqual(chart.axisLabels([0, 0.5, 1], texts), ['0', '0.5', '1']);
  assert.deepEqual(chart.axisLabels([0, 20000000, 40000000], texts), ['0', '2.0e+7', '4.0e+7']);
  assert.deepEqual(chart.axisLabels([0, 0.000001, 0.0000015], texts), ['0', '1.0e-6', '1.5e-6']);
  assert.deepEqual(chart.axisLabels([0, 20000000], { number: texts.number }), ['0', '20000000']);
});

test('a kept run stands at its epochs on the current run\'s printouts, as the desktop places it', () => {
  const cases = [
    // rows, epoch, position
    [[0, 10, 20, 30], 20, 2],
    [[0, 10, 20, 30], 15, 1.5],
    [[0, 10, 20, 30], 50, 5],
    [[10, 20], 0, -1],
    [[0, 10, 20, 25], 30, 4],
    [[0], 3, 3],
    [[], 3, 3],
    [[0, 1, 2], 7, 7],
  ];
  for (const [rows, epoch, position] of cases) assert.equal(chart.epochPosition(rows, epoch), position, `${rows} at ${epoch}`);
});

test('kept runs are drawn as lines over the bars with a legend above, cut to the plot', () => {
  const texts = { title: 'T', xTitle: 'Sweeps', yTitle: 'SSE', zeroNote: 'zero', number: (v) => String(v) };
  const measure = (s, size) => s.length * size * 0.6;
  const points = [{ epoch: 0, sse: 4 }, { epoch: 10, sse: 2 }, { epoch: 20, sse: 1 }];
  const overlay = {
    runs: [
      // twice as long as the current run, and far above it: the axis takes its values in
      { label: 'Hebb 0.1, 40 epochs', points: [0, 10, 20, 30, 40].map((epoch) => ({ epoch, sse: 8 + epoch })) },
      { label: 'Delta 2, diverged at epoch 11', points: [{ epoch: 0, sse: 4 }, { epoch: 10, sse: 6 }], divergedAt: 11 },
    ],
    currentLine: 'Bars: this run (Delta 0.1, 20 epochs)',
    note: 'Every run that starts a new network starts from zero weights.',
  };
  const plain = chart.layoutChart(points, false, 600, 400, texts, chart.LIGHT, measure);
  const shapes = chart.layoutChart(points, false, 600, 400, texts, chart.LIGHT, measure, overlay);
  const bars = shapes.filter((s) => s.kind === 'rect' && s.fill === chart.LIGHT.barFill && !s.legend);
  assert.equal(bars.length, 3);
  const axisX = shapes.find((s) => s.kind === 'line' && s.y1 === s.y2 && !s.width);
  const lines = (colour) => shapes.filter((s) => s.kind === 'line' && s.width === 2 && s.stroke === colour);
  const first = lines(chart.KEPT_RUN_COLOURS[0]);
  // The first run's segments up to the plot's right end; the taller axis shortens the bars.
  assert.ok(first.length >= 2 && first.every((l) => l.x1 >= axisX.x1 && l.x2 <= axisX.x2 + 1e-9));
  assert.ok(Math.abs(Math.max(...first.map((l) => l.x2)) - axisX.x2) < 1e-9, 'the longer run ends at the axis');
  assert.ok(bars[0].h < plain.find((s) => s.kind === 'rect' && s.fill === chart.LIGHT.barFill).h);
  // The first kept point stands over the first bar's middle, on the bars' scale.
  assert.ok(Math.abs(first[0].x1 - (bars[0].x + bars[0].w / 2)) < 1e-9);
  // The diverged run ends in a cross: two more strokes of its colour at its last point.
  const second = lines(chart.KEPT_RUN_COLOURS[1]);
  assert.equal(second.length, 1 + 2);
  // The legend names the bars and each run in order, and its swatch is no bar under the pointer.
  const words = shapes.filter((s) => s.kind === 'text').map((s) => s.text);
  for (const line of ['Bars: this run (Delta 0.1, 20 epochs)', '1. Hebb 0.1, 40 epochs', '2. Delta 2, diverged at epoch 11']) assert.ok(words.includes(line), line);
  bars.forEach((b, k) => assert.equal(chart.barAt(shapes, chart.LIGHT.barFill, b.x + b.w / 2), k));
  assert.ok(chart.overlayHeight(overlay, 600, measure) > 0);
  assert.equal(chart.overlayHeight(undefined, 600, measure), 0);
  assert.ok(chart.toSvg(shapes, 600, 400).includes(`stroke="${chart.KEPT_RUN_COLOURS[0]}" stroke-width="2"`));
});

test('the epochs under the bars stay inside the chart, the last one included, at a phone\'s width and a wide one', () => {
  const texts = { title: 'T', xTitle: 'x', yTitle: 'y', zeroNote: 'z', number: (v) => String(v) };
  const measure = (text, size) => text.length * size * 0.6;
  for (const width of [260, 360, 960]) {
    for (const [n, every] of [[11, 10], [2000, 1], [2000, 500], [41, 25000]]) {
      const points = Array.from({ length: n }, (_, k) => ({ epoch: k * every, sse: 1 / (k + 1) }));
      const shapes = chart.layoutChart(points, false, width, 300, texts, chart.LIGHT, measure);
      const labels = shapes.filter((s) => s.kind === 'text' && /^\d+$/.test(s.text) && s.y > 250);
      assert.ok(labels.some((s) => s.text === String((n - 1) * every)), `${width} px, ${n} bars: the last epoch is labelled`);
      for (const s of labels) {
        const w = measure(s.text, s.size);
        const left = s.align === 'middle' ? s.x - w / 2 : s.align === 'end' ? s.x - w : s.x;
        assert.ok(left >= 0 && left + w <= width, `${width} px, ${n} bars: ${s.text} from ${left} to ${left + w}`);
      }
      // Labels read left to right without running into each other.
      const spans = labels.map((s) => {
        const w = measure(s.text, s.size);
        const left = s.align === 'middle' ? s.x - w / 2 : s.align === 'end' ? s.x - w : s.x;
        return [left, left + w];
      });
      for (let k = 1; k < spans.length; ++k) assert.ok(spans[k][0] >= spans[k - 1][1], `${width} px, ${n} bars: labels ${k - 1} and ${k} overlap`);
    }
  }
});

test('the kept runs\' legend wraps an entry that is wider than a phone\'s chart, and cuts none', () => {
  const texts = { title: 'T', xTitle: 'Sweeps', yTitle: 'SSE', zeroNote: 'zero', number: (v) => String(v) };
  const measure = (s, size) => s.length * size * 0.6;
  const points = [{ epoch: 0, sse: 4 }, { epoch: 100, sse: 2 }, { epoch: 200, sse: 1 }];
  const overlay = {
    runs: [
      { label: 'Delta 0,1, 200 Epochen', points },
      { label: 'Delta 2, divergiert bei Epoche 11', points: points.slice(0, 2), divergedAt: 11 },
      // one word wider than the chart: it is broken, not cut
      { label: 'x'.repeat(80), points },
    ],
    currentLine: 'Balken: dieser Lauf (Delta 0,2, 200 Epochen)',
    note: 'Jeder Lauf, der ein neues Netz beginnt, beginnt mit Nullgewichten.',
  };
  for (const width of [260, 300, 960]) {
    const height = 300 + chart.overlayHeight(overlay, width, measure);
    const shapes = chart.layoutChart(points, false, width, height, texts, chart.LIGHT, measure, overlay);
    const words = shapes.filter((s) => s.kind === 'text');
    assert.ok(!words.some((s) => s.text.includes('…')), `${width} px: nothing is cut with an ellipsis`);
    for (const s of words) {
      const left = s.align === 'middle' ? s.x - measure(s.text, s.size) / 2 : s.align === 'end' ? s.x - measure(s.text, s.size) : s.x;
      if (!s.rotate) assert.ok(left >= 0 && left + measure(s.text, s.size) <= width, `${width} px: "${s.text}" from ${left} to ${left + measure(s.text, s.size)}`);
    }
    // Each entry reads whole from its rows, in order, and the plot starts below the legend.
    const entryRows = words.filter((s) => s.align === 'start' && s.x === 12 + 2 * s.size + 8);
    const noteRows = words.filter((s) => s.align === 'start' && s.x === 12);
    const legendRows = entryRows.map((s) => s.text);
    const joined = legendRows.join(' ');
    for (const line of [overlay.currentLine, ...overlay.runs.slice(0, 2).map((r, k) => `${k + 1}. ${r.label}`)])
      assert.ok(joined.includes(line), `${width} px: "${line}" in ${JSON.stringify(legendRows)}`);
    assert.ok(legendRows.join('').replace(/ /g, '').includes(`3.${'x'.repeat(80)}`), `${width} px: the long word whole`);
    const lastRow = Math.max(...[...entryRows, ...noteRows].map((s) => s.y));
    const axis = shapes.find((s) => s.kind === 'line' && s.x1 === s.x2);
    assert.ok(Math.min(axis.y1, axis.y2) > lastRow, `${width} px: the plot starts below the legend`);
    if (width === 960) assert.ok(legendRows.includes('Balken: dieser Lauf (Delta 0,2, 200 Epochen)'), 'a wide chart keeps an entry on one row');
  }
});
