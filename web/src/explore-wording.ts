// The exploring part's words: the engine's answers said as the exploring screen says them, the
// sentences by the engine's own writers (text/explore_texts.h), the titles from the program's own
// tables. Nothing here computes the memory.

import type { CurveDamage, CurvePoint, ExploreRefusal, ExploreView, NumberMarks } from './engine/api';
import { type Language, tr } from './i18n';
import { readNumber, sixDigits } from './numbers';
import { failureWords, texts } from './wording';

const X = 'ExploreMemory';

// The screen's numbers: six significant digits in the region's way.
export function shown(value: number, marks: NumberMarks): string {
  return sixDigits(value, marks);
}

// A failure of the engine as the error report's words name it: by its number, in the engine's words.
export { failureWords };

// The three readouts under the picture: the cosine, the pattern's SSE and what the cue is
// recalled as; wrong when the memory gave another pattern's output or none.
export interface RecallWords {
  cosine: string;
  sse: string;
  recalled: string;
  wrong: boolean;
}

export function recallWords(view: ExploreView, marks: NumberMarks): RecallWords {
  const r = view.recall;
  if (!r) {
    const problem = view.recallFailure ? failureWords(view.recallFailure) : '';
    return { cosine: problem ? texts().noResponseText(problem) : '', sse: '', recalled: '', wrong: false };
  }
  return texts().recallTexts(r, marks);
}

export function finalSseWords(view: ExploreView, marks: NumberMarks): string {
  const sse = view.finalSse !== null ? shown(view.finalSse, marks) : view.finalSseFailure ? failureWords(view.finalSseFailure) : '';
  return texts().cueSourceText(view.testFile ? view.testFile : null, view.patterns, sse);
}

// Why a request was not done, in the words of the screen's message box: the engine's.
export function refusalWords(refusal: ExploreRefusal): string {
  return texts().exploreRefusalText(refusal);
}

// The levels box as the screen reads it: three numbers in the region's way, split at colons.
export function readLevels(text: string, lang: Language): { first: number | null; last: number | null; step: number | null } {
  const parts = text.split(':');
  if (parts.length !== 3) return { first: null, last: null, step: null };
  const [first, last, step] = parts.map((p) => readNumber(p, lang));
  return { first, last, step };
}

// The chart's titles for a damage, as the screen's chart names them.
export function curveTitle(damage: CurveDamage): string {
  const name = tr(X, damage);
  return damage === 'flip' || damage === 'zero' || damage === 'noise'
    ? tr(X, 'Recall From Damaged Cues (%1)', name)
    : tr(X, 'Recall From A Damaged Memory (%1)', name);
}

export function levelTitle(damage: CurveDamage): string {
  switch (damage) {
    case 'flip':
      return tr(X, "Fraction of each cue's values negated");
    case 'zero':
      return tr(X, "Fraction of each cue's values set to 0");
    case 'noise':
      return tr(X, "Noise added to each cue (sd as a multiple of the cue's rms)");
    case 'lesion':
      return tr(X, 'Fraction of connections removed at random');
    case 'lesion-smallest':
      return tr(X, 'Fraction of connections removed, smallest |weight| first');
    case 'weight-noise':
      return tr(X, 'Noise added to the weights (sd as a multiple of their rms)');
  }
}

export function curvePointWords(p: CurvePoint, marks: NumberMarks): string {
  return texts().curvePointText(p, marks);
}

// A cue value's accessible name: its input unit, its value and its mark from clicks.
export function cueCellWords(unit: number, value: number, mark: number, marks: NumberMarks): string {
  const base = tr('WebPage', 'Input unit %1 of the cue: %2', unit, shown(value, marks));
  if (mark === 1) return `${base} (${tr('WebPage', 'negated by a click')})`;
  if (mark === 2) return `${base} (${tr('WebPage', 'set to 0 by a click')})`;
  return base;
}

// Roving focus among the cue's cells: the cell an arrow, Home or End moves to, or null for
// another key.
export function nextCell(key: string, at: number, count: number): number | null {
  if (count <= 0) return null;
  switch (key) {
    case 'ArrowLeft':
    case 'ArrowUp':
      return Math.max(0, at - 1);
    case 'ArrowRight':
    case 'ArrowDown':
      return Math.min(count - 1, at + 1);
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
  }
  return null;
}
