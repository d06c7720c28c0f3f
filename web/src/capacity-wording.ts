// The capacity run's words: the engine's answers said as the problem editor and batch mode say
// them, from the program's own tables. Nothing here computes the memory.

import type { CapacityCurve, CapacityDivergence, CapacityRefusal, NumberMarks } from './engine/api';
import { tr } from './i18n';
import { texts } from './wording';
import { fixedNumber, plainInteger } from './numbers';
import type { CapacityTexts } from './capacity-chart';

const E = 'ProblemEditor';

// Why the run did not start, in the words of the editor's message box: the engine's.
export function capacityRefusalWords(refusal: CapacityRefusal): string {
  return texts().capacityRefusalText(refusal);
}

export function capacityFailureWords(reason: string): string {
  return texts().capacityFailureText(reason);
}

// What a rule that diverged did and what to do about it, as batch mode and the editor say it.
export function divergenceWords(d: CapacityDivergence, curve: CapacityCurve, marks: NumberMarks): string {
  const at = { patterns: d.patterns, inputs: curve.inputs, outputs: curve.outputs };
  return texts().divergenceText(d.rule === 'delta', curve.rate, at, d.bound, d.safeRate, marks);
}

// What a bounded Delta rate that ended worse than zero weights does, as batch mode and the editor
// say it.
export function circlingWords(d: CapacityDivergence, curve: CapacityCurve, marks: NumberMarks): string {
  const at = { patterns: d.patterns, inputs: curve.inputs, outputs: curve.outputs };
  return texts().circlingText(curve.rate, at, d.bound, marks);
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
