// The SSE chart's cursor for the keyboard: which printout the readout names. No cursor (null)
// stands at the last printout and stays there as a run adds more, so that the readout follows a
// run until the student steps back into its history.

import type { Shape } from './chart';

// The cursor after a key, as a slider moves: Right and Up one printout later, Left and Down one
// earlier, Page Up and Page Down a tenth of the history (at least one printout), Home the first,
// End the last (and following the run again). undefined: the key does not move the cursor.
export function movedCursor(key: string, cursor: number | null, count: number): number | null | undefined {
  const steps: Record<string, number> = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 };
  const page = Math.max(1, Math.round(count / 10));
  let step: number;
  if (key in steps) step = steps[key];
  else if (key === 'PageUp') step = page;
  else if (key === 'PageDown') step = -page;
  else if (key === 'Home') return count > 0 ? 0 : null;
  else if (key === 'End') return null;
  else return undefined;
  if (count === 0) return null;
  const last = count - 1;
  const next = Math.max(0, Math.min(last, (cursor === null ? last : Math.min(cursor, last)) + step));
  return next === last ? null : next;
}

// The printout the cursor names: its index, the last one for no cursor; -1 for an empty history.
export function cursorIndex(cursor: number | null, count: number): number {
  if (count === 0) return -1;
  return cursor === null ? count - 1 : Math.max(0, Math.min(count - 1, cursor));
}

type Bar = Extract<Shape, { kind: 'rect' }>;

// The bars of a laid-out chart, one a printout in order: the shapes filled with the bar colour,
// the legend's sample left out.
export function barsOf(shapes: readonly Shape[], barFill: string): Bar[] {
  return shapes.filter((s): s is Bar => s.kind === 'rect' && s.fill === barFill && !s.legend);
}

// The frame that marks the cursor's printout: its whole slot from the plot's top to the axis, so
// that even a bar of height 0 or one pixel wide is seen; null when the chart has no such bar.
export function cursorFrame(shapes: readonly Shape[], barFill: string, index: number): { x: number; y: number; w: number; h: number } | null {
  const bars = barsOf(shapes, barFill);
  const bar = bars[index];
  if (!bar) return null;
  const slot = bars.length > 1 ? bars[1].x - bars[0].x : bar.w / 0.8;
  // The plot's top: the y axis' upper end (the first vertical line of the chart).
  const axis = shapes.find((s): s is Extract<Shape, { kind: 'line' }> => s.kind === 'line' && s.x1 === s.x2);
  const top = axis ? Math.min(axis.y1, axis.y2) : bar.y;
  const bottom = bar.y + bar.h;
  const w = Math.max(4, slot);
  return { x: bar.x + bar.w / 2 - w / 2, y: top, w, h: Math.max(4, bottom - top) };
}
