// The engine's writers of numbers and designed texts, as the page's own thread calls them
// (texts_binding.cpp, built by tools/build-web-engine.sh). Each answers at once.
import type { CapacityRefusal, CurvePoint, ExploreRefusal, NumberMarks, Recall, RunFailureValue } from '../../web/src/engine/api';

// The rows of one presentation: lists or Float64Array copies.
export interface ProbeRows {
  input: ArrayLike<number>;
  response: ArrayLike<number>;
  desired: ArrayLike<number>;
  error: ArrayLike<number>;
}

export interface TestProbeRows extends ProbeRows {
  sse: number;
  cosine: number;
  recalledAs: number | null;
}

export interface TextsModule {
  generalNumber(value: number, marks: NumberMarks): string;
  standardNumber(value: number, marks: NumberMarks): string;
  scientificNumber(value: number, marks: NumberMarks): string;
  scientificDigits(value: number, significant: number, marks: NumberMarks): string;
  signedTwoDecimal(value: number, marks: NumberMarks): string;
  sixDigits(value: number, marks: NumberMarks): string;
  fixedNumber(value: number, decimals: number, marks: NumberMarks): string;
  readableNumber(value: number, marks: NumberMarks): string;
  // Digits of the whole part, a minus sign for negatives: 7 -> "7".
  plainInteger(value: number): string;
  // A box's text read as the desktop's box reads it under these marks: the number, an infinity
  // for one beyond a double, or null for no number.
  readNumber(text: string, marks: NumberMarks): number | null;
  // The report's date and time as the desktop writes them in the region of "en", "de" or "fr"
  // (month 1 to 12, hour 0 to 23).
  reportDate(language: string, year: number, month: number, day: number): string;
  reportTime(language: string, hour: number, minute: number, second: number): string;
  // The student's language for the texts below: the page's tables of the contexts "ErrorReport",
  // "ProbeNetwork", "Experiments", "ExploreMemory", "ExamineWeights" and "ProblemEditor" ({} for
  // English).
  setLanguage(texts: Record<string, Record<string, string | string[]>>): void;
  failureKind(number: number): string;
  failureText(failure: RunFailureValue): string;
  errorReport(failure: RunFailureValue, lineBreak: string): string;
  probeBlock(patternText: string, rows: ProbeRows, marks: NumberMarks): string;
  testProbeBlock(patternText: string, fileName: string, rows: TestProbeRows, marks: NumberMarks): string;
  // What the capacity run says of a rule that diverged, or of a bounded Delta rate that ended worse
  // than zero weights, at a number of patterns and the memory's sizes.
  divergenceText(delta: boolean, rate: number, at: CapacitySize, bound: number, safeRate: number, marks: NumberMarks): string;
  circlingText(rate: number, at: CapacitySize, bound: number, marks: NumberMarks): string;
  // The exploring part's readouts under its picture, and the curve's at one point.
  recallTexts(recall: Recall, marks: NumberMarks): RecallTexts;
  noResponseText(failure: string): string;
  // Where the cues come from (a test file's name, null: the training file) and the final weights'
  // SSE over its patterns, already written.
  cueSourceText(testFile: string | null, patterns: number, sse: string): string;
  curvePointText(point: CurvePoint, marks: NumberMarks): string;
  // A refusal in the exploring screen's or the problem editor's words, by its kind; one the
  // worker's engine worded itself keeps its sentence.
  exploreRefusalText(refusal: ExploreRefusal): string;
  capacityRefusalText(refusal: CapacityRefusal): string;
  capacityFailureText(reason: string): string;
  // The probe's refusals: a pattern number not from 1 to count; nothing trained for a file yet.
  patternNumberRefusalText(count: number): string;
  untrainedRefusalText(trainingFile: string): string;
}

export interface RecallTexts {
  cosine: string;
  sse: string;
  recalled: string;
  wrong: boolean; // another pattern's output came back, or none
}

export interface CapacitySize {
  patterns: number;
  inputs: number;
  outputs: number;
}

export default function createMnemraTexts(options?: object): Promise<TextsModule>;
