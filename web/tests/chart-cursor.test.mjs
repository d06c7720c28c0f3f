// The SSE chart's keyboard cursor: the keys move it as a slider moves, it never leaves the
// history, no cursor follows a run's last printout; and the frame that marks it covers its bar's
// slot on the chart as laid out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';

const cursor = await loadTs('chart-cursor.ts');
const chart = await loadTs('chart.ts');

test('the keys move the cursor within the history; the last printout is no cursor, which follows the run', () => {
  const cases = [
    // key, cursor before, printouts, cursor after
    ['ArrowLeft', null, 11, 9],
    ['ArrowDown', null, 11, 9],
    ['ArrowRight', null, 11, null],
    ['ArrowUp', 3, 11, 4],
    ['ArrowRight', 9, 11, null],
    ['ArrowLeft', 0, 11, 0],
    ['Home', null, 11, 0],
    ['Home', 5, 11, 0],
    ['End', 0, 11, null],
    // a tenth of the history, at least one printout
    ['PageDown', null, 2001, 1800],
    ['PageUp', 0, 2001, 200],
    ['PageUp', 1850, 2001, null],
    ['PageDown', 150, 2001, 0],
    ['PageDown', null, 5, 3],
    // a cursor left beyond a history that became shorter steps from its last printout
    ['ArrowLeft', 40, 11, 9],
    // one printout: always that one
    ['ArrowLeft', null, 1, null],
    ['Home', null, 1, 0],
    // no history: no cursor
    ['ArrowLeft', null, 0, null],
    ['Home', 3, 0, null],
    ['PageUp', null, 0, null],
  ];
  for (const [key, before, count, after] of cases)
    assert.equal(cursor.movedCursor(key, before, count), after, `${key} from ${before} of ${count}`);
  for (const key of ['Enter', ' ', 'Tab', 'a', 'Escape'])
    assert.equal(cursor.movedCursor(key, 3, 11), undefined, `${key} is not the cursor's`);
  assert.equal(cursor.cursorIndex(null, 11), 10);
  assert.equal(cursor.cursorIndex(4, 11), 4);
  assert.equal(cursor.cursorIndex(40, 11), 10);
  assert.equal(cursor.cursorIndex(null, 0), -1);
});

test('the cursor\'s frame stands on its own bar, from the plot\'s top to the axis, for few bars and many', () => {
  const texts = { title: 'T', xTitle: 'x', yTitle: 'y', zeroNote: 'z', number: (v) => String(v) };
  const measure = (text, size) => text.length * size * 0.6;
  for (const n of [1, 11, 2000]) {
    const points = Array.from({ length: n }, (_, k) => ({ epoch: k * 10, sse: k === 3 ? 0 : 100 / (k + 1) }));
    for (const log of [false, true]) {
      const shapes = chart.layoutChart(points, log, 640, 360, texts, chart.LIGHT, measure);
      const bars = cursor.barsOf(shapes, chart.LIGHT.barFill);
      assert.equal(bars.length, n);
      const axis = shapes.find((s) => s.kind === 'line' && s.x1 === s.x2);
      for (const index of [0, Math.min(3, n - 1), n - 1]) {
        const frame = cursor.cursorFrame(shapes, chart.LIGHT.barFill, index);
        const bar = bars[index];
        const centre = bar.x + bar.w / 2;
        assert.ok(Math.abs(frame.x + frame.w / 2 - centre) < 1e-9, `${n} bars, ${index}: centred on its bar`);
        // The bar the pointer would read there is the same one.
        assert.equal(chart.barAt(shapes, chart.LIGHT.barFill, centre), index);
        assert.equal(frame.y, Math.min(axis.y1, axis.y2), `${n} bars: from the plot's top`);
        assert.ok(Math.abs(frame.y + frame.h - Math.max(axis.y1, axis.y2)) < 1e-9, `${n} bars: down to the axis (an SSE of 0 too)`);
        assert.ok(frame.w >= 4, `${n} bars: wide enough to be seen`);
      }
      assert.equal(cursor.cursorFrame(shapes, chart.LIGHT.barFill, n), null);
    }
  }
});
