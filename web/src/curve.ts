// The degradation curve's chart: the mean cosine at each level with bars of one standard
// deviation either side, and the fraction recalled, against the level. Laid out as shapes, so the
// canvas and the saved SVG are drawn from the same layout as the SSE chart's (chart.ts).

import type { CurvePoint } from './engine/api';
import { type ChartColours, type Shape, addAxes, addTitle, linearTicks } from './chart';

export interface CurveTexts {
  title: string;
  xTitle: string;
  yTitle: string;
  cosineKey: string; // "mean cosine(A, D)"
  barsKey: string; // "± one sd"
  recalledKey: string; // "fraction recalled"
  number: (v: number) => string;
}

export interface CurveColours extends ChartColours {
  cosine: string;
  bars: string;
  recalled: string;
}

export const CURVE_LIGHT = { cosine: '#1f5fa8', bars: '#6f9fd6', recalled: '#b35300' };
export const CURVE_DARK = { cosine: '#8cbcf0', bars: '#5b86b8', recalled: '#f0a060' };

// The axes' spans: the levels' (at least a span of 1 from the first), and 0..1 for the value
// unless a mean or a bar goes below 0, then -1..1.
export function curveRanges(points: readonly CurvePoint[]): { left: number; right: number; bottom: number } {
  let left = 0;
  let right = 1;
  let bottom = 0;
  if (points.length > 0) left = right = points[0].level;
  for (const p of points) {
    left = Math.min(left, p.level);
    right = Math.max(right, p.level);
    if (p.meanCosine - p.sdCosine < 0 || p.meanCosine < 0) bottom = -1;
  }
  if (!(right > left)) right = left + 1;
  return { left, right, bottom };
}

export function layoutCurve(
  points: readonly CurvePoint[],
  width: number,
  height: number,
  texts: CurveTexts,
  colours: CurveColours,
  measure: (text: string, size: number, bold?: boolean) => number,
): Shape[] {
  const shapes: Shape[] = [{ kind: 'rect', x: 0, y: 0, w: width, h: height, fill: colours.background }];
  const small = width < 500;
  const titleSize = small ? 13 : 16;
  const labelSize = small ? 11 : 12;
  const titleLines = addTitle(shapes, texts.title, width, titleSize, colours.text, measure);
  // The legend under the title, one key a line where the chart is narrow.
  const keys: [string, string, boolean][] = [
    [texts.cosineKey, colours.cosine, false],
    [texts.barsKey, colours.bars, false],
    [texts.recalledKey, colours.recalled, true],
  ];
  let legendY = titleLines * (titleSize + 4) + 18;
  let legendX = 12;
  for (const [text, colour, dashed] of keys) {
    const w = 24 + measure(text, labelSize) + 16;
    if (legendX > 12 && legendX + w > width - 12) {
      legendX = 12;
      legendY += labelSize + 6;
    }
    const y = legendY - labelSize / 3;
    if (dashed) for (let x = legendX; x < legendX + 18; x += 6) shapes.push({ kind: 'line', x1: x, y1: y, x2: x + 3, y2: y, stroke: colour });
    else shapes.push({ kind: 'line', x1: legendX, y1: y, x2: legendX + 18, y2: y, stroke: colour });
    shapes.push({ kind: 'text', x: legendX + 24, y: legendY, text, size: labelSize, align: 'start', fill: colours.text });
    legendX += w;
  }
  const top = legendY + 14;
  const bottom = height - (labelSize * 2 + 18);
  const { left: xMin, right: xMax, bottom: yMin } = curveRanges(points);
  const yTicks = yMin < 0 ? [-1, -0.5, 0, 0.5, 1] : [0, 0.2, 0.4, 0.6, 0.8, 1];
  const yLabels = yTicks.map((v) => texts.number(v));
  const labelWidth = Math.max(...yLabels.map((s) => measure(s, labelSize)));
  const left = labelWidth + labelSize + 20;
  const right = width - 16;
  const xOf = (v: number): number => left + ((v - xMin) / (xMax - xMin)) * (right - left);
  const yOf = (v: number): number => {
    const clamped = Math.min(1, Math.max(yMin, Number.isFinite(v) ? v : yMin));
    return bottom - ((clamped - yMin) / (1 - yMin)) * (bottom - top);
  };
  addAxes(shapes, { left, right, top, bottom }, yTicks.map(yOf), yLabels, labelSize, colours);
  // The level axis in about ten steps, labelled where there is room.
  const span = xMax - xMin;
  const steps = linearTicks(span, Math.max(2, Math.min(10, Math.floor((right - left) / (labelSize * 5)))));
  for (const t of steps) {
    const v = xMin + t;
    if (v > xMax + span * 1e-9) break;
    const x = xOf(v);
    shapes.push({ kind: 'line', x1: x, y1: bottom, x2: x, y2: bottom + 4, stroke: colours.axis });
    shapes.push({ kind: 'text', x, y: bottom + labelSize + 5, text: texts.number(Number(v.toPrecision(12))), size: labelSize, align: 'middle', fill: colours.text });
  }
  shapes.push({ kind: 'text', x: labelSize, y: (top + bottom) / 2, text: texts.yTitle, size: labelSize, align: 'middle', rotate: true, fill: colours.text });
  // A long level title in a narrow chart is set smaller rather than cut at the edges.
  const xTitleSize = Math.max(8, Math.min(labelSize, (labelSize * (width - 8)) / Math.max(1, measure(texts.xTitle, labelSize))));
  shapes.push({ kind: 'text', x: width / 2, y: height - 6, text: texts.xTitle, size: xTitleSize, align: 'middle', fill: colours.text });
  // The bars first, the curves over them.
  const cap = Math.max(2, Math.min(6, (right - left) / Math.max(1, points.length) / 4));
  for (const p of points) {
    const x = xOf(p.level);
    const low = yOf(p.meanCosine - p.sdCosine);
    const high = yOf(p.meanCosine + p.sdCosine);
    shapes.push({ kind: 'line', x1: x, y1: low, x2: x, y2: high, stroke: colours.bars });
    shapes.push({ kind: 'line', x1: x - cap, y1: low, x2: x + cap, y2: low, stroke: colours.bars });
    shapes.push({ kind: 'line', x1: x - cap, y1: high, x2: x + cap, y2: high, stroke: colours.bars });
  }
  for (let k = 1; k < points.length; ++k) {
    const a = points[k - 1];
    const b = points[k];
    shapes.push({ kind: 'line', x1: xOf(a.level), y1: yOf(a.meanCosine), x2: xOf(b.level), y2: yOf(b.meanCosine), stroke: colours.cosine });
    // dashed: the fraction recalled, in pieces along the segment
    const x1 = xOf(a.level);
    const y1 = yOf(a.recalled);
    const x2 = xOf(b.level);
    const y2 = yOf(b.recalled);
    const length = Math.hypot(x2 - x1, y2 - y1);
    const pieces = Math.max(1, Math.floor(length / 8));
    for (let i = 0; i < pieces; ++i) {
      const f0 = i / pieces;
      const f1 = (i + 0.5) / pieces;
      shapes.push({ kind: 'line', x1: x1 + (x2 - x1) * f0, y1: y1 + (y2 - y1) * f0, x2: x1 + (x2 - x1) * f1, y2: y1 + (y2 - y1) * f1, stroke: colours.recalled });
    }
  }
  // A mark at every point, so that a curve of one level still shows.
  for (const p of points) {
    shapes.push({ kind: 'rect', x: xOf(p.level) - 2, y: yOf(p.meanCosine) - 2, w: 4, h: 4, fill: colours.cosine });
    shapes.push({ kind: 'rect', x: xOf(p.level) - 2, y: yOf(p.recalled) - 2, w: 4, h: 4, fill: colours.recalled });
  }
  return shapes;
}

// The point whose level lies nearest to x on a chart laid out at that width, or null for none.
export function curvePointAt(points: readonly CurvePoint[], shapes: readonly Shape[], x: number): number | null {
  // The marks of the mean cosine: one a point, in order, the first of each pair of marks.
  const marks = shapes.filter((s): s is Extract<Shape, { kind: 'rect' }> => s.kind === 'rect' && s.w === 4 && s.h === 4);
  if (points.length === 0 || marks.length < points.length * 2) return null;
  let best: number | null = null;
  let distance = Infinity;
  for (let k = 0; k < points.length; ++k) {
    const d = Math.abs(marks[k * 2].x + 2 - x);
    if (d < distance) {
      distance = d;
      best = k;
    }
  }
  return best;
}
