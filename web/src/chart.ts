// The SSE chart: bars of the SSE at each printout against the epochs, on a linear axis from 0 or
// on a logarithmic one over the history's decades. Drawn on a canvas for the page and written as
// SVG for saving, from the same layout.

import type { KeptRunValue, SsePoint } from './engine/api';

export interface Tick {
  value: number;
}

// Nice steps (1, 2 or 5 times a power of ten) from 0 to at least top, at most `most` intervals.
export function linearTicks(top: number, most: number): number[] {
  if (!(top > 0) || !Number.isFinite(top)) return [0, 1];
  const rough = top / Math.max(1, most);
  const power = 10 ** Math.floor(Math.log10(rough));
  let step = power * 10;
  for (const f of [1, 2, 5, 10]) {
    if (f * power >= rough) {
      step = f * power;
      break;
    }
  }
  const count = Math.ceil(top / step - 1e-9);
  const ticks: number[] = [];
  // Each tick from its index, not by adding steps, so that 0.3 is 0.3 and not 0.30000000000000004.
  for (let k = 0; k <= count; ++k) ticks.push(Number((k * step).toPrecision(12)));
  return ticks;
}

// Decades from the one at or below the smallest positive value to the one at or above the largest;
// two decades at least, so that a flat history still has an axis.
export function logDecades(values: readonly number[]): { low: number; high: number } {
  const positive = values.filter((v) => v > 0 && Number.isFinite(v));
  if (positive.length === 0) return { low: -1, high: 1 };
  let low = Math.floor(Math.log10(Math.min(...positive)) + 1e-12);
  let high = Math.ceil(Math.log10(Math.max(...positive)) - 1e-12);
  if (high - low < 2) {
    const missing = 2 - (high - low);
    // room below first: an SSE that falls runs into it
    low -= Math.ceil(missing / 2);
    high += Math.floor(missing / 2);
  }
  return { low, high };
}

// The powers of ten of the decades, at most `most` labels (every second, fifth... decade then).
export function logTicks(values: readonly number[], most: number): number[] {
  const { low, high } = logDecades(values);
  const span = high - low;
  let every = 1;
  while (span / every > Math.max(1, most)) every = every === 1 ? 2 : every === 2 ? 5 : every * 2;
  // The axis ends on a labelled decade at or above the highest, so that no bar overruns it.
  const top = low + Math.ceil(span / every) * every;
  const ticks: number[] = [];
  for (let e = low; e <= top; e += every) ticks.push(Number(`1e${e}`));
  return ticks;
}

export interface ChartTexts {
  title: string;
  xTitle: string;
  yTitle: string;
  zeroNote: string; // "SSE 0 (marked at the bottom)", shown on the log axis when a point is 0
  number: (v: number) => string;
  // the form for an axis whose labels grow too long in the first one (scientific)
  short?: (v: number) => string;
}

// The longest a value label may be in the designed form before the axis turns to the short one.
const LONGEST_LABEL = 7;

// The value axis' labels: the designed form while every one is short, else the short form for all
// but zero, so that the axis reads in one form.
export function axisLabels(ticks: readonly number[], texts: Pick<ChartTexts, 'number' | 'short'>): string[] {
  const designed = ticks.map((v) => texts.number(v));
  if (!texts.short || designed.every((t) => t.length <= LONGEST_LABEL)) return designed;
  const short = texts.short;
  return ticks.map((v, k) => (v === 0 ? designed[k] : short(v)));
}

export interface ChartColours {
  background: string;
  text: string;
  axis: string;
  barFill: string;
  barEdge: string;
}

export const LIGHT: ChartColours = {
  background: '#ffffff',
  text: '#1a1a1a',
  axis: '#444444',
  barFill: '#c8c8c8',
  barEdge: '#000000',
};

export const DARK: ChartColours = {
  background: '#1e1f22',
  text: '#e8e8e8',
  axis: '#b0b0b0',
  barFill: '#7d8794',
  barEdge: '#d0d0d0',
};

// What is drawn, in the chart's own units: the painter (canvas or SVG) only follows it.
export type Shape =
  | { kind: 'rect'; x: number; y: number; w: number; h: number; fill: string; stroke?: string; legend?: boolean }
  | { kind: 'line'; x1: number; y1: number; x2: number; y2: number; stroke: string; width?: number }
  | {
      kind: 'text';
      x: number;
      y: number;
      text: string;
      size: number;
      bold?: boolean;
      align: 'start' | 'middle' | 'end';
      rotate?: boolean;
      fill: string;
    };

// The runs kept beside the current one, drawn as lines over its bars with a legend above the plot.
export interface ChartOverlay {
  runs: readonly KeptRunValue[];
  currentLine: string; // the legend's line for the bars ("Bars: this run (Delta 0.1, 40 epochs)")
  note: string; // the sentence under the legend
}

// The kept runs' colours: the Okabe-Ito palette less its black, which students with any common
// colour blindness tell apart; the eighth a grey that reads apart from the bars.
export const KEPT_RUN_COLOURS = ['#e69f00', '#56b4e9', '#009e73', '#f0e442', '#0072b2', '#d55e00', '#cc79a7', '#404040'];
const KEPT_RUN_COLOURS_DARK = ['#e69f00', '#56b4e9', '#009e73', '#f0e442', '#3d9be0', '#f07a30', '#cc79a7', '#b8b8b8'];

// Where a run's epoch stands on the row axis, whose rows (0, 1, ...) are the current run's
// printouts at rowEpochs (ascending): between two rows in proportion, beyond the ends at the
// spacing of the nearest two rows (one row an epoch with a single row, the epoch itself with none).
export function epochPosition(rowEpochs: readonly number[], epoch: number): number {
  const n = rowEpochs.length;
  if (n === 0) return epoch;
  if (n === 1) return epoch - rowEpochs[0];
  let right = rowEpochs.findIndex((e) => e > epoch);
  if (right < 0) right = n;
  right = Math.min(Math.max(right, 1), n - 1);
  const left = right - 1;
  const span = rowEpochs[right] - rowEpochs[left];
  if (!(span > 0)) return left;
  return left + (epoch - rowEpochs[left]) / span;
}

// A text wrapped at its blanks to the width: its words over as many rows as they need, and a word
// wider than a row over as many rows as it needs, so that none of it is cut off (the charts'
// titles, legends and notes).
export function wrapped(text: string, size: number, bold: boolean, width: number, measure: (text: string, size: number, bold?: boolean) => number): string[] {
  const rows: string[] = [];
  for (const word of text.split(' ')) {
    const last = rows.length - 1;
    if (last >= 0 && measure(`${rows[last]} ${word}`, size, bold) <= width) rows[last] += ` ${word}`;
    else if (measure(word, size, bold) <= width) rows.push(word);
    else {
      let piece = '';
      for (const letter of word) {
        if (piece && measure(piece + letter, size, bold) > width) {
          rows.push(piece);
          piece = '';
        }
        piece += letter;
      }
      rows.push(piece);
    }
  }
  return rows;
}

// The chart's title in bold, centred at its top and wrapped at blanks where the chart is narrow,
// added to the shapes; answers how many lines it took.
export function addTitle(shapes: Shape[], title: string, width: number, size: number, fill: string, measure: (text: string, size: number, bold?: boolean) => number): number {
  const lines = wrapped(title, size, true, width - 16, measure);
  lines.forEach((line, k) => shapes.push({ kind: 'text', x: width / 2, y: size + 8 + k * (size + 4), text: line, size, bold: true, align: 'middle', fill }));
  return lines.length;
}

// The plot's two axes, and the value axis' ticks at the heights given, each labelled at its left.
export function addAxes(
  shapes: Shape[],
  plot: { left: number; right: number; top: number; bottom: number },
  tickHeights: readonly number[],
  tickLabels: readonly string[],
  labelSize: number,
  colours: ChartColours,
): void {
  const { left, right, top, bottom } = plot;
  shapes.push({ kind: 'line', x1: left, y1: top, x2: left, y2: bottom, stroke: colours.axis });
  shapes.push({ kind: 'line', x1: left, y1: bottom, x2: right, y2: bottom, stroke: colours.axis });
  tickHeights.forEach((y, i) => {
    shapes.push({ kind: 'line', x1: left - 4, y1: y, x2: left, y2: y, stroke: colours.axis });
    shapes.push({ kind: 'text', x: left - 6, y: y + labelSize / 3, text: tickLabels[i], size: labelSize, align: 'end', fill: colours.text });
  });
}

// The legend's entries (the bars' run, then each kept run) and the room their words take beside
// the sample, at the chart's size of label.
function legendEntries(overlay: ChartOverlay, width: number, size: number): { lines: string[]; room: number } {
  return { lines: [overlay.currentLine, ...overlay.runs.map((run, k) => `${k + 1}. ${run.label}`)], room: width - 24 - 2 * size - 8 };
}

// The height the legend of an overlay takes above the plot at this width. A narrow chart wraps
// an entry over rows rather than cut it: the run's settings are at its end.
export function overlayHeight(overlay: ChartOverlay | undefined, width: number, measure: (text: string, size: number, bold?: boolean) => number): number {
  if (!overlay || overlay.runs.length === 0) return 0;
  const size = width < 500 ? 11 : 12;
  const { lines, room } = legendEntries(overlay, width, size);
  const lineRows = lines.reduce((rows, line) => rows + wrapped(line, size, false, room, measure).length, 0);
  const noteRows = wrapped(overlay.note, size, false, width - 24, measure).length;
  return (lineRows + noteRows) * (size + 4) + 10;
}

export function layoutChart(
  points: readonly SsePoint[],
  log: boolean,
  width: number,
  height: number,
  texts: ChartTexts,
  colours: ChartColours,
  measure: (text: string, size: number, bold?: boolean) => number,
  overlay?: ChartOverlay,
): Shape[] {
  const shapes: Shape[] = [{ kind: 'rect', x: 0, y: 0, w: width, h: height, fill: colours.background }];
  const kept = overlay?.runs ?? [];
  const keptColours = colours === DARK ? KEPT_RUN_COLOURS_DARK : KEPT_RUN_COLOURS;
  const small = width < 500;
  const titleSize = small ? 13 : 16;
  const labelSize = small ? 11 : 12;
  const titleLines = addTitle(shapes, texts.title, width, titleSize, colours.text, measure);
  let top = titleLines * (titleSize + 4) + 20;
  if (overlay && kept.length > 0) {
    // The legend: a bar for this run, a line of its colour for each kept run, then the note.
    const row = labelSize + 4;
    let y = top - 6;
    const sample = 2 * labelSize;
    const { lines, room } = legendEntries(overlay, width, labelSize);
    lines.forEach((line, k) => {
      const middle = y + row / 2;
      if (k === 0) shapes.push({ kind: 'rect', x: 12 + sample / 3, y: y + 2, w: sample / 3, h: row - 4, fill: colours.barFill, stroke: colours.barEdge, legend: true });
      else {
        const stroke = keptColours[(k - 1) % keptColours.length];
        shapes.push({ kind: 'line', x1: 12, y1: middle, x2: 12 + sample, y2: middle, stroke, width: 3 });
      }
      // The sample stands by the entry's first row; the rows after it start under its words.
      for (const text of wrapped(line, labelSize, false, room, measure)) {
        shapes.push({ kind: 'text', x: 12 + sample + 8, y: y + row / 2 + labelSize / 3, text, size: labelSize, align: 'start', fill: colours.text });
        y += row;
      }
    });
    for (const noteLine of wrapped(overlay.note, labelSize, false, width - 24, measure)) {
      shapes.push({ kind: 'text', x: 12, y: y + row / 2 + labelSize / 3, text: noteLine, size: labelSize, align: 'start', fill: colours.text });
      y += row;
    }
    top = y + 16;
  }
  const bottom = height - (labelSize * 2 + 18);
  const values = [...points, ...kept.flatMap((run) => run.points)].map((p) => p.sse).filter((v) => Number.isFinite(v));
  const yTicks = log
    ? logTicks(values, Math.max(2, Math.floor((bottom - top) / (labelSize * 2.5))))
    : linearTicks(values.length ? Math.max(...values) : 1, Math.max(2, Math.floor((bottom - top) / (labelSize * 2.5))));
  const yLabels = axisLabels(yTicks, texts);
  const labelWidth = Math.max(...yLabels.map((s) => measure(s, labelSize)));
  const left = labelWidth + labelSize + 20;
  const right = width - 12;
  const yMin = log ? Math.log10(yTicks[0]) : 0;
  const yMax = log ? Math.log10(yTicks[yTicks.length - 1]) : yTicks[yTicks.length - 1];
  const yOf = (v: number): number => {
    const t = log ? (v > 0 ? Math.log10(v) : yMin) : v;
    const clamped = Math.min(yMax, Math.max(yMin, t));
    return bottom - ((clamped - yMin) / (yMax - yMin || 1)) * (bottom - top);
  };
  addAxes(shapes, { left, right, top, bottom }, yTicks.map(yOf), yLabels, labelSize, colours);
  shapes.push({ kind: 'text', x: labelSize, y: (top + bottom) / 2, text: texts.yTitle, size: labelSize, align: 'middle', rotate: true, fill: colours.text });
  shapes.push({ kind: 'text', x: (left + right) / 2, y: height - 6, text: texts.xTitle, size: labelSize, align: 'middle', fill: colours.text });
  // bars: one slot a printout, labelled with its epoch where there is room
  const n = points.length;
  if (n > 0) {
    const slot = (right - left) / n;
    const barW = Math.max(1, slot * 0.8);
    const everyLabel = Math.max(1, Math.ceil(n / Math.max(1, Math.floor((right - left) / (measure(String(points[n - 1].epoch), labelSize) + 10)))));
    points.forEach((p, i) => {
      const x = left + i * slot + (slot - barW) / 2;
      const y = Number.isFinite(p.sse) ? yOf(p.sse) : top;
      const h = Math.max(log && p.sse === 0 ? 2 : 0, bottom - y);
      shapes.push({ kind: 'rect', x, y: bottom - h, w: barW, h, fill: colours.barFill, stroke: barW > 3 ? colours.barEdge : undefined });
      if (i % everyLabel === 0 || i === n - 1) {
        if (i === n - 1 || n - 1 - i >= everyLabel) {
          // A label centred under the last bars may run past the chart's edge: it then ends there.
          const text = String(p.epoch);
          const centre = x + barW / 2;
          const past = centre + measure(text, labelSize) / 2 > width - 2;
          shapes.push({ kind: 'text', x: past ? width - 2 : centre, y: bottom + labelSize + 4, text, size: labelSize, align: past ? 'end' : 'middle', fill: colours.text });
        }
      }
    });
  }
  // The kept runs' lines over the bars, at their epochs on the bars' row axis.
  if (kept.length > 0) {
    const rows = (n > 0 ? points : kept.reduce((a, b) => (b.points.length > a.points.length ? b : a)).points).map((p) => p.epoch);
    const slots = Math.max(1, rows.length);
    const slot = (right - left) / slots;
    const xOf = (epoch: number): number => left + (epochPosition(rows, epoch) + 0.5) * slot;
    kept.forEach((run, k) => {
      const stroke = keptColours[k % keptColours.length];
      const at = run.points.filter((p) => Number.isFinite(p.sse)).map((p) => ({ x: xOf(p.epoch), y: yOf(p.sse) }));
      const inside = (x: number): number => Math.min(right, Math.max(left, x));
      for (let i = 1; i < at.length; ++i) {
        // Cut to the plot: a run longer than this one's printouts ends at the axis' end.
        if (at[i - 1].x > right || at[i].x < left) continue;
        const x1 = inside(at[i - 1].x);
        const x2 = inside(at[i].x);
        const t1 = at[i].x === at[i - 1].x ? 0 : (x1 - at[i - 1].x) / (at[i].x - at[i - 1].x);
        const t2 = at[i].x === at[i - 1].x ? 1 : (x2 - at[i - 1].x) / (at[i].x - at[i - 1].x);
        const dy = at[i].y - at[i - 1].y;
        shapes.push({ kind: 'line', x1, y1: at[i - 1].y + t1 * dy, x2, y2: at[i - 1].y + t2 * dy, stroke, width: 2 });
      }
      const end = at[at.length - 1];
      if (end && end.x >= left && end.x <= right) {
        if (at.length === 1) shapes.push({ kind: 'line', x1: end.x - 2, y1: end.y, x2: end.x + 2, y2: end.y, stroke, width: 3 });
        if (run.divergedAt !== undefined) {
          // Where the run stopped: its last stored point.
          const c = 5;
          shapes.push({ kind: 'line', x1: end.x - c, y1: end.y - c, x2: end.x + c, y2: end.y + c, stroke, width: 2 });
          shapes.push({ kind: 'line', x1: end.x - c, y1: end.y + c, x2: end.x + c, y2: end.y - c, stroke, width: 2 });
        }
      }
    });
  }
  if (n > 0) {
    if (log && points.some((p) => p.sse === 0))
      shapes.push({ kind: 'text', x: right, y: top - 4, text: texts.zeroNote, size: labelSize, align: 'end', fill: colours.text });
  }
  return shapes;
}

// The printout whose bar is nearest to x, when x lies within that bar's slot: bars are the
// shapes filled with the bar colour, one a printout in order.
export function barAt(shapes: readonly Shape[], barFill: string, x: number): number | null {
  const bars = shapes.filter((s): s is Extract<Shape, { kind: 'rect' }> => s.kind === 'rect' && s.fill === barFill && !s.legend);
  if (bars.length === 0) return null;
  const slot = bars.length > 1 ? bars[1].x - bars[0].x : bars[0].w / 0.8;
  let best = -1;
  let distance = Infinity;
  bars.forEach((b, k) => {
    const d = Math.abs(b.x + b.w / 2 - x);
    if (d < distance) {
      distance = d;
      best = k;
    }
  });
  return distance <= slot / 2 ? best : null;
}

const FONT = 'system-ui, "Liberation Sans", Arial, sans-serif';

export function paintCanvas(ctx: CanvasRenderingContext2D, shapes: Shape[]): void {
  for (const s of shapes) {
    if (s.kind === 'rect') {
      ctx.fillStyle = s.fill;
      ctx.fillRect(s.x, s.y, s.w, s.h);
      if (s.stroke) {
        ctx.strokeStyle = s.stroke;
        ctx.lineWidth = 1;
        ctx.strokeRect(Math.round(s.x) + 0.5, Math.round(s.y) + 0.5, Math.max(0, Math.round(s.w) - 1), Math.max(0, Math.round(s.h) - 1));
      }
    } else if (s.kind === 'line') {
      ctx.strokeStyle = s.stroke;
      ctx.lineWidth = s.width ?? 1;
      ctx.beginPath();
      if (s.width) {
        // The kept runs' lines: smooth, with round ends that join the segments.
        ctx.lineCap = 'round';
        ctx.moveTo(s.x1, s.y1);
        ctx.lineTo(s.x2, s.y2);
      } else {
        ctx.moveTo(Math.round(s.x1) + 0.5, Math.round(s.y1) + 0.5);
        ctx.lineTo(Math.round(s.x2) + 0.5, Math.round(s.y2) + 0.5);
      }
      ctx.stroke();
      ctx.lineCap = 'butt';
    } else {
      ctx.save();
      ctx.fillStyle = s.fill;
      ctx.font = `${s.bold ? 'bold ' : ''}${s.size}px ${FONT}`;
      ctx.textAlign = s.align === 'middle' ? 'center' : s.align === 'start' ? 'left' : 'right';
      ctx.translate(s.x, s.y);
      if (s.rotate) ctx.rotate(-Math.PI / 2);
      ctx.fillText(s.text, 0, 0);
      ctx.restore();
    }
  }
}

function xmlText(s: string): string {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

export function toSvg(shapes: Shape[], width: number, height: number): string {
  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`];
  const r = (v: number): string => String(Math.round(v * 100) / 100);
  for (const s of shapes) {
    if (s.kind === 'rect')
      out.push(`<rect x="${r(s.x)}" y="${r(s.y)}" width="${r(s.w)}" height="${r(s.h)}" fill="${s.fill}"${s.stroke ? ` stroke="${s.stroke}" stroke-width="1"` : ''}/>`);
    else if (s.kind === 'line')
      out.push(`<line x1="${r(s.x1)}" y1="${r(s.y1)}" x2="${r(s.x2)}" y2="${r(s.y2)}" stroke="${s.stroke}" stroke-width="${s.width ?? 1}"${s.width ? ' stroke-linecap="round"' : ''}/>`);
    else
      out.push(
        `<text x="${r(s.x)}" y="${r(s.y)}" font-family="${xmlText(FONT)}" font-size="${s.size}"${s.bold ? ' font-weight="bold"' : ''} text-anchor="${s.align}" fill="${s.fill}"${s.rotate ? ` transform="rotate(-90 ${r(s.x)} ${r(s.y)})"` : ''}>${xmlText(s.text)}</text>`,
      );
  }
  out.push('</svg>\n');
  return out.join('\n');
}
