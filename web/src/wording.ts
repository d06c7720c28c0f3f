// The engine's values in the student's words: a failed run's error report and the probe's text
// blocks, each made by the engine's own writers (text/run_texts.h) as the desktop makes them.
// (The engine words a refused file itself; the exploring part's and the capacity run's sentences
// are the engine's too, text/explore_texts.h.)

import { engineTexts } from 'mnemra:texts';
import type { TextsModule } from '../engine/mnemra-texts.mjs';
import type { NumberMarks, ProbeAnswer, RunFailureValue, TestRecall } from './engine/api';
import { engineTexts as contextTexts, tr } from './i18n';

// A request the engine could not answer: the error report when the engine reports a failure of
// its own (as the desktop does), else the page's sentence with the reason as it came, so that a
// failed request never passes in silence.
export function requestFailureText(error: unknown): string {
  const failure = (error as { failure?: RunFailureValue } | null)?.failure;
  if (failure && typeof failure.number === 'number') return errorReportText(failure);
  const reason = error instanceof Error ? error.message : String(error);
  return tr('WebPage', "The page's engine could not answer: %1", reason);
}

// The engine's writers of the designed texts, told the student's language first.
export function texts(): TextsModule {
  const module = engineTexts();
  module.setLanguage(contextTexts(['ErrorReport', 'ProbeNetwork', 'Experiments', 'ExploreMemory', 'ExamineWeights', 'ProblemEditor']));
  return module;
}

// A run's failure in the student's words ("Overflow", "Überlauf"), worded by its number.
export function failureWords(failure: RunFailureValue): string {
  return texts().failureText(failure);
}

// The error report of a failed run, its lines one under the other.
export function errorReportText(failure: RunFailureValue): string {
  return texts().errorReport(failure, '\n').trimEnd();
}

// The six lines of one presentation, each ending CR LF, as the probe writes them.
export function probeBlock(patternText: string, answer: ProbeAnswer, marks: NumberMarks): string {
  return texts().probeBlock(patternText, answer, marks);
}

// The probe's block of one test pattern, each line ending CR LF, as the desktop writes it.
export function testProbeBlock(patternText: string, fileName: string, r: TestRecall, marks: NumberMarks): string {
  return texts().testProbeBlock(patternText, fileName, r, marks);
}

// The probe's refusals in the engine's words: a pattern number not from 1 to count, and a
// training file with no trained network yet.
export function patternNumberRefusal(count: number): string {
  return texts().patternNumberRefusalText(count);
}

export function untrainedRefusal(trainingFile: string): string {
  return texts().untrainedRefusalText(trainingFile);
}
