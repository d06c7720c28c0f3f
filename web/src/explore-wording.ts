// The exploring part's words: the engine's answers said as the exploring screen says them, from
// the program's own tables. Nothing here computes the memory; it reads boxes and words values.

import type { CurveDamage, CurvePoint, ExploreRefusal, ExploreView, NumberMarks } from './engine/api';
import { type Language, tr } from './i18n';
import { plainInteger, readNumber, sixDigits } from './numbers';
import { failureWords } from './wording';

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
    return { cosine: problem ? tr(X, 'No response: %1', problem) : '', sse: '', recalled: '', wrong: false };
  }
  const cosine = tr(X, 'cosine(A, D): %1', shown(r.cosine, marks));
  const sse = tr(X, 'pattern SSE: %1', shown(r.sse, marks));
  if (r.nearest === null) return { cosine, sse, recalled: tr(X, 'recalled as no pattern'), wrong: true };
  // A test pattern has no stored pattern of its own: which one it is recalled as is the answer.
  if (r.recalledOwn || r.fromTestSet) return { cosine, sse, recalled: tr(X, 'recalled as pattern %1', r.nearest), wrong: false };
  return { cosine, sse, recalled: tr(X, 'recalled as pattern %1 (!)', r.nearest), wrong: true };
}

export function finalSseWords(view: ExploreView, marks: NumberMarks): string {
  const sse = view.finalSse !== null ? shown(view.finalSse, marks) : view.finalSseFailure ? failureWords(view.finalSseFailure) : '';
  if (view.leastSquares) {
    // On the training file this is the least SSE any linear memory reaches.
    if (view.testFile) return tr(X, 'Cues from the test file %1. SSE of the least-squares weights over its %2 patterns: %3', view.testFile, view.patterns, sse);
    return tr(X, 'Cues from the training file. SSE of the least-squares weights over its %1 patterns (the least possible): %2', view.patterns, sse);
  }
  if (view.testFile) return tr(X, 'Cues from the test file %1. SSE of the final weights over its %2 patterns: %3', view.testFile, view.patterns, sse);
  return tr(X, 'Cues from the training file. SSE of the final weights over its %1 patterns: %2', view.patterns, sse);
}

// How far the trained weights lie from the least-squares ones, while those are explored.
export function distanceWords(view: ExploreView, marks: NumberMarks): string {
  if (!view.leastSquares || view.distance === null || view.distance === undefined) return '';
  return tr(X, 'Distance of the trained weights to these: %1', shown(view.distance, marks));
}

// Why a request was not done, in the words of the screen's message box.
export function refusalWords(refusal: ExploreRefusal): string {
  switch (refusal.refusal) {
    case 'untrained':
      return tr('ProbeNetwork', 'There is no trained network for %1: train the network on it first.', refusal.trainingFile);
    case 'pattern':
      return tr('ExamineWeights', 'Please enter a pattern number from 1 to %1.', plainInteger(refusal.count));
    case 'amount':
      return refusal.fraction
        ? tr(X, 'Please enter an amount from 0 to 1: the fraction of values to damage.')
        : tr(X, "Please enter an amount of 0 or more: the noise's standard deviation as a multiple of the root mean square.");
    case 'seed':
      return tr(X, 'Please enter a seed: a whole number from 0 to 18446744073709551615.');
    case 'inputUnits':
      return tr(X, 'Please list input units from 1 to %1, such as 1, 4-6.', refusal.count);
    case 'levels':
      return tr(X, 'Please enter the levels as first:last:step, such as 0:1:0.1.');
    case 'trials':
      return tr(X, 'Please enter a number of trials from 1 to %1.', refusal.count);
    case 'settings':
      return refusal.sentence; // the engine's own sentence, in the student's language
    case 'noCurve':
      return tr(X, 'There is no curve yet: choose a damage and Draw The Curve first.');
  }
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
  return tr(X, 'Level %1: mean cosine %2, standard deviation %3, recalled %4', shown(p.level, marks), shown(p.meanCosine, marks), shown(p.sdCosine, marks), shown(p.recalled, marks));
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
