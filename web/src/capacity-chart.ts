// The capacity chart as the problem editor draws it: for each rule the mean cosine (solid, marked
// up to 20 Ps, with bars of one standard deviation for random pools, every k-th P beyond 20) and
// the fraction recalled (dotted) against the patterns stored, Hebb in blue and Delta in orange; a
// rule that diverged has a dash-dotted line at the first P where it did and no curve from there;
// the curve 1/sqrt(1 + (P - 1)/N) dashed, named in the legend and explained under the title.
// Laid out as shapes, so the canvas and the saved SVG come from one layout (chart.ts paints them).

import type { CapacityCurve, CapacityPoint, Rule } from './engine/api';
import { type ChartColours, type Shape, addAxes, wrapped } from './chart';

export interface CapacityTexts {
  title: string; // "How Many Patterns The Memory Holds (N = 64 Inputs)"
  note: string; // "dashed: 1/sqrt(1 + (P - 1)/N), what the Hebb rule gives ..."
  xTitle: string; // "Patterns stored (P)"
  yTitle: string; // "Cosine and fraction recalled"
  barsKey: string; // "± one sd"
  cosineKey: (rule: string) => string; // "Hebb cosine"
  recalledKey: (rule: string) => string; // "Hebb recalled"
  divergedKey: (rule: string) => string; // "Hebb diverged"
  averageKey: string; // "1/sqrt(1 + (P - 1)/N)"
  value: (v: number) => string; // the value axis' labels, two decimals in the region's marks
  count: (v: number) => string; // the P axis' labels, whole numbers
}

export interface CapacityColours extends ChartColours {
  hebb: string;
  delta: string;
  hebbBars: string;
  deltaBars: string;
  average: string;
}

// The editor's pair that students with any common colour blindness tell apart, and for the bars
// the same colours lighter, as the desktop draws them (QColor::lighter(140)).
export const CAPACITY_LIGHT = { hebb: '#0072b2', delta: '#d55e00', hebbBars: '#00a0f9', deltaBars: '#ff8c2b', average: '#000000' };
export const CAPACITY_DARK = { hebb: '#56b4e9', delta: '#f0a060', hebbBars: '#2f7fb0', deltaBars: '#b06a30', average: '#e8e8e8' };

// Marks on the points and a bar at every P stay readable up to this many Ps; beyond, every k-th P.
const MostMarkedPoints = 20;

// A tick every 1, 2 or 5 times a power of ten, at least 1, about ten along the span.
export function capacityTickInterval(span: number): number {
  const rough = span / 10;
  const power = 10 ** Math.floor(Math.log10(rough));
  for (const m of [1, 2, 5]) if (m * power >= rough) return Math.max(1, m * power);
  return Math.max(1, 10 * power);
}

// The P axis from 1 to the largest P (2 at least), the value axis from 0 (or -1 when a mean, or a
// bar that is drawn, goes below 0) to 1.
export function capacityRanges(curve: CapacityCurve): { left: number; right: number; bottom: number; most: number } {
  let most = 1;
  let bottom = 0;
  for (const p of curve.points) {
    most = Math.max(most, p.patterns);
    if (p.meanCosine < 0 || (curve.random && p.meanCosine - p.sdCosine < 0)) bottom = -1;
  }
  return { left: 1, right: Math.max(2, most), bottom, most };
}

// A polyline drawn in dashes: pattern is the lengths of drawn and skipped pieces in turn.
function patterned(points: readonly [number, number][], pattern: readonly number[], stroke: string, width: number, into: Shape[]): void {
  let k = 0;
  let left = pattern[0];
  for (let n = 1; n < points.length; ++n) {
    let [x1, y1] = points[n - 1];
    const [x2, y2] = points[n];
    let length = Math.hypot(x2 - x1, y2 - y1);
    while (length > 0) {
      const step = Math.min(left, length);
      const f = step / length;
      const x = x1 + (x2 - x1) * f;
      const y = y1 + (y2 - y1) * f;
      if (k % 2 === 0) into.push({ kind: 'line', x1, y1, x2: x, y2: y, stroke, width });
      x1 = x;
      y1 = y;
      length -= step;
      left -= step;
      if (left <= 1e-9) {
        k = (k + 1) % pattern.length;
        left = pattern[k];
      }
    }
  }
}

const SOLID: readonly number[] = [];
const DOTTED = [2, 3];
const DASHED = [6, 4];
const DASH_DOT = [8, 3, 2, 3];

function polyline(points: readonly [number, number][], pattern: readonly number[], stroke: string, width: number, into: Shape[]): void {
  if (pattern.length === 0) {
    for (let n = 1; n < points.length; ++n)
      into.push({ kind: 'line', x1: points[n - 1][0], y1: points[n - 1][1], x2: points[n][0], y2: points[n][1], stroke, width });
  } else patterned(points, pattern, stroke, width, into);
}

interface RuleDrawing {
  rule: Rule;
  name: string;
  colour: string;
  bars: string;
  cosine: [number, number][]; // P, mean
  recalled: [number, number][];
  samples: { x: number; mean: number; sd: number }[];
  divergedAt: number; // the first P where it diverged, 0: none
}

export function layoutCapacity(
  curve: CapacityCurve,
  width: number,
  height: number,
  texts: CapacityTexts,
  colours: CapacityColours,
  measure: (text: string, size: number, bold?: boolean) => number,
): Shape[] {
  const shapes: Shape[] = [{ kind: 'rect', x: 0, y: 0, w: width, h: height, fill: colours.background }];
  const small = width < 500;
  const titleSize = small ? 13 : 16;
  const noteSize = small ? 10 : 12;
  const labelSize = small ? 11 : 12;
  let y = 6;
  for (const line of wrapped(texts.title, titleSize, true, width - 16, measure)) {
    y += titleSize + 4;
    shapes.push({ kind: 'text', x: width / 2, y, text: line, size: titleSize, bold: true, align: 'middle', fill: colours.text });
  }
  for (const line of wrapped(texts.note, noteSize, false, width - 16, measure)) {
    y += noteSize + 4;
    shapes.push({ kind: 'text', x: width / 2, y, text: line, size: noteSize, align: 'middle', fill: colours.text });
  }
  const top = y + 14;

  const { left: pLeft, right: pRight, bottom: vBottom, most } = capacityRanges(curve);
  const marked = most <= MostMarkedPoints;
  const every = Math.ceil(most / MostMarkedPoints);
  const span = pRight - pLeft;
  const apart = Math.min(0.2, span / 150);
  const rules: RuleDrawing[] = [
    { rule: 'hebb', name: 'Hebb', colour: colours.hebb, bars: colours.hebbBars, cosine: [], recalled: [], samples: [], divergedAt: 0 },
    { rule: 'delta', name: 'Delta', colour: colours.delta, bars: colours.deltaBars, cosine: [], recalled: [], samples: [], divergedAt: 0 },
  ];
  for (const p of curve.points as CapacityPoint[]) {
    const r = rules.find((d) => d.rule === p.rule);
    if (!r) continue;
    // A diverged point has no numbers: the curve leaves it out and the line marks it.
    if (p.diverged) {
      if (r.divergedAt === 0) r.divergedAt = p.patterns;
      continue;
    }
    if ((p.patterns - 1) % every === 0 || p.patterns === most)
      r.samples.push({ x: p.patterns + (r.rule === 'hebb' ? -apart : apart), mean: p.meanCosine, sd: p.sdCosine });
    r.cosine.push([p.patterns, p.meanCosine]);
    r.recalled.push([p.patterns, p.recalled]);
  }

  // The legend under the plot, as the desktop's: the bars (once for both rules), each rule's
  // curves where it has any, the diverged lines, and the dashed curve.
  const keys: { text: string; colour: string; pattern: readonly number[]; width: number; mark: boolean }[] = [];
  if (curve.random && rules.some((r) => r.samples.length > 0)) keys.push({ text: texts.barsKey, colour: rules[0].samples.length > 0 ? colours.hebbBars : colours.deltaBars, pattern: SOLID, width: 1.5, mark: false });
  for (const r of rules) {
    if (r.cosine.length === 0) continue;
    keys.push({ text: texts.cosineKey(r.name), colour: r.colour, pattern: SOLID, width: 2.5, mark: marked });
    keys.push({ text: texts.recalledKey(r.name), colour: r.colour, pattern: DOTTED, width: 2, mark: false });
  }
  for (const r of rules) if (r.divergedAt > 0) keys.push({ text: texts.divergedKey(r.name), colour: r.colour, pattern: DASH_DOT, width: 2, mark: false });
  keys.push({ text: texts.averageKey, colour: colours.average, pattern: DASHED, width: 1.5, mark: false });
  const rows: { x: number; key: (typeof keys)[number] }[][] = [[]];
  let rowWidth = 0;
  for (const key of keys) {
    const w = 28 + measure(key.text, labelSize) + 14;
    if (rowWidth > 0 && rowWidth + w > width - 16) {
      rows.push([]);
      rowWidth = 0;
    }
    rows[rows.length - 1].push({ x: rowWidth, key });
    rowWidth += w;
  }
  const legendHeight = rows.length * (labelSize + 8) + 4;
  rows.forEach((row, k) => {
    const last = row[row.length - 1];
    const rowSpan = last.x + 28 + measure(last.key.text, labelSize);
    const x0 = Math.max(8, (width - rowSpan) / 2);
    const ly = height - legendHeight + k * (labelSize + 8) + labelSize + 2;
    for (const { x, key } of row) {
      const lineY = ly - labelSize / 3;
      polyline([[x0 + x, lineY], [x0 + x + 22, lineY]], key.pattern, key.colour, key.width, shapes);
      if (key.mark) shapes.push({ kind: 'rect', x: x0 + x + 8.5, y: lineY - 2.5, w: 5, h: 5, fill: key.colour });
      shapes.push({ kind: 'text', x: x0 + x + 28, y: ly, text: key.text, size: labelSize, align: 'start', fill: colours.text });
    }
  });

  // The plot: both axes a fortieth of the span beyond the curve's ends, 0.05 beyond the values'.
  const bottom = height - legendHeight - (labelSize * 2 + 16);
  const yTick = vBottom < 0 ? 0.25 : 0.2;
  const yTicks: number[] = [];
  for (let k = Math.ceil((vBottom - 0.05) / yTick - 1e-9); k * yTick <= 1.05 + 1e-9; ++k) yTicks.push(Number((k * yTick).toPrecision(12)));
  const yLabels = yTicks.map((v) => texts.value(v));
  const labelWidth = Math.max(...yLabels.map((s) => measure(s, labelSize)));
  const plotLeft = labelWidth + labelSize + 20;
  const plotRight = width - 16;
  const xMin = pLeft - span / 40;
  const xMax = pRight + span / 40;
  const yMin = vBottom - 0.05;
  const yMax = 1.05;
  const xOf = (v: number): number => plotLeft + ((v - xMin) / (xMax - xMin)) * (plotRight - plotLeft);
  const yOf = (v: number): number => bottom - ((Math.min(yMax, Math.max(yMin, v)) - yMin) / (yMax - yMin)) * (bottom - top);
  addAxes(shapes, { left: plotLeft, right: plotRight, top, bottom }, yTicks.map(yOf), yLabels, labelSize, colours);
  // The P axis' ticks at whole multiples of the interval (from 0), those within the axis, fewer
  // where their labels would run into each other.
  let xTick = capacityTickInterval(span);
  const widest = measure(texts.count(pRight), labelSize) + 8;
  while (((plotRight - plotLeft) / (xMax - xMin)) * xTick < widest) {
    const lead = Math.round(xTick / 10 ** Math.floor(Math.log10(xTick) + 1e-9));
    xTick *= lead === 2 ? 2.5 : 2;
  }
  for (let k = Math.ceil(xMin / xTick); k * xTick <= xMax; ++k) {
    const v = k * xTick;
    const x = xOf(v);
    shapes.push({ kind: 'line', x1: x, y1: bottom, x2: x, y2: bottom + 4, stroke: colours.axis });
    shapes.push({ kind: 'text', x, y: bottom + labelSize + 5, text: texts.count(v), size: labelSize, align: 'middle', fill: colours.text });
  }
  shapes.push({ kind: 'text', x: labelSize, y: (top + bottom) / 2, text: texts.yTitle, size: labelSize, align: 'middle', rotate: true, fill: colours.text });
  shapes.push({ kind: 'text', x: (plotLeft + plotRight) / 2, y: bottom + labelSize * 2 + 10, text: texts.xTitle, size: labelSize, align: 'middle', fill: colours.text });

  // The bars first, so that the curves are drawn over them.
  const cap = (plotRight - plotLeft) * (apart / (xMax - xMin));
  if (curve.random)
    for (const r of rules)
      for (const s of r.samples) {
        const x = xOf(s.x);
        const low = yOf(Math.max(-1, Math.min(1, s.mean - s.sd)));
        const high = yOf(Math.max(-1, Math.min(1, s.mean + s.sd)));
        const half = Math.max(2, cap);
        shapes.push({ kind: 'line', x1: x, y1: low, x2: x, y2: high, stroke: r.bars, width: 1.5 });
        shapes.push({ kind: 'line', x1: x - half, y1: low, x2: x + half, y2: low, stroke: r.bars, width: 1.5 });
        shapes.push({ kind: 'line', x1: x - half, y1: high, x2: x + half, y2: high, stroke: r.bars, width: 1.5 });
      }
  const at = (points: [number, number][]): [number, number][] => points.map(([p, v]) => [xOf(p), yOf(v)]);
  for (const r of rules) {
    polyline(at(r.cosine), SOLID, r.colour, 2.5, shapes);
    if (marked) for (const [x, v] of at(r.cosine)) shapes.push({ kind: 'rect', x: x - 2.5, y: v - 2.5, w: 5, h: 5, fill: r.colour });
    polyline(at(r.recalled), DOTTED, r.colour, 2, shapes);
  }
  for (const r of rules)
    if (r.divergedAt > 0) polyline(at([[r.divergedAt, vBottom], [r.divergedAt, 1]]), DASH_DOT, r.colour, 2, shapes);
  // The dashed curve last: thin, it hides little of the curve it is to be compared with.
  const average: [number, number][] = [];
  for (let k = 0; k + 1 < curve.average.length; k += 2) average.push([curve.average[k], curve.average[k + 1]]);
  polyline(at(average), DASHED, colours.average, 1.5, shapes);
  return shapes;
}
