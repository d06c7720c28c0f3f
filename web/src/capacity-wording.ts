// The capacity run's words: the engine's answers said as the problem editor and batch mode say
// them, from the program's own tables. Nothing here computes the memory.

import type { CapacityCurve, CapacityDivergence, CapacityRefusal, NumberMarks } from './engine/api';
import { tr } from './i18n';
import { fixedNumber, generalNumber, plainInteger } from './numbers';
import type { CapacityTexts } from './capacity-chart';

const E = 'ProblemEditor';

// Why the run did not start, in the words of the editor's message box.
export function capacityRefusalWords(refusal: CapacityRefusal): string {
  switch (refusal.refusal) {
    case 'settings':
    case 'load':
      return refusal.sentence;
    case 'units':
      return tr(E, 'The numbers of units and patterns must be whole numbers from 1 to %1.', plainInteger(refusal.count));
    case 'epochs':
      return tr(E, 'The most epochs of the Delta rule must be a whole number from 1 to %1.', plainInteger(refusal.count));
    case 'seed':
      return tr('ExploreMemory', 'Please enter a seed: a whole number from 0 to 18446744073709551615.');
    case 'tooLarge':
      return capacityFailureWords(tr(E, 'it is too large for the memory'));
  }
}

export function capacityFailureWords(reason: string): string {
  return tr(E, 'The capacity could not be measured: %1.', reason);
}

// A number said in a sentence rather than written for reading back: three significant digits.
export function readableNumber(value: number, marks: NumberMarks): string {
  return generalNumber(Number.isFinite(value) ? Number(value.toPrecision(3)) : value, marks);
}

// What a rule that diverged did and what to do about it, as batch mode and the editor say it.
export function divergenceWords(d: CapacityDivergence, curve: CapacityCurve, marks: NumberMarks): string {
  const rate = generalNumber(curve.rate, marks);
  const size = tr('Experiments', 'P = %1 (%2 inputs, %3 outputs)', plainInteger(d.patterns), plainInteger(curve.inputs), plainInteger(curve.outputs));
  if (d.rule === 'hebb')
    return tr('Experiments', 'The Hebb rule at rate %1 overflowed at %2: its weights or responses left the range of numbers. Try a smaller rate.', rate, size);
  return tr(
    'Experiments',
    'The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe.',
    rate,
    size,
    readableNumber(d.bound, marks),
    generalNumber(d.safeRate, marks),
  );
}

// What a bounded Delta rate that ended worse than zero weights does, as batch mode and the editor
// say it.
export function circlingWords(d: CapacityDivergence, curve: CapacityCurve, marks: NumberMarks): string {
  const size = tr('Experiments', 'P = %1 (%2 inputs, %3 outputs)', plainInteger(d.patterns), plainInteger(curve.inputs), plainInteger(curve.outputs));
  return tr(
    'Experiments',
    'The Delta rule at rate %1 stayed bounded, but at %2 its final weights give a larger error than zero weights do: pattern by pattern at this rate the weights circle without settling, away from the least SSE (which is never above that of zero weights). A smaller rate, with enough epochs, circles nearer it; these patterns give the rate bound B = 2 / max ||x||^2 = %3.',
    generalNumber(curve.rate, marks),
    size,
    readableNumber(d.bound, marks),
  );
}

export function capacityTitle(inputs: number): string {
  return tr(E, 'How Many Patterns The Memory Holds (N = %1 Inputs)', plainInteger(inputs));
}

export function capacityChartTexts(inputs: number, marks: NumberMarks): CapacityTexts {
  return {
    title: capacityTitle(inputs),
    note: tr(E, 'dashed: 1/sqrt(1 + (P - 1)/N), what the Hebb rule gives on average for random \u00b11 patterns of N inputs'),
    xTitle: tr(E, 'Patterns stored (P)'),
    yTitle: tr('ExploreMemory', 'Cosine and fraction recalled'),
    barsKey: tr(E, '\u00b1 one sd'),
    cosineKey: (rule) => tr(E, '%1 cosine', rule),
    recalledKey: (rule) => tr(E, '%1 recalled', rule),
    divergedKey: (rule) => tr(E, '%1 diverged', rule),
    averageKey: '1/sqrt(1 + (P - 1)/N)',
    value: (v) => fixedNumber(v, 2, marks),
    count: (v) => plainInteger(v),
  };
}
