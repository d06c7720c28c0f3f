// The engine's writers of numbers and designed texts, as the page's own thread calls them
// (texts_binding.cpp, built by tools/build-web-engine.sh). Each answers at once.
import type { NumberMarks, RunFailureValue } from '../../web/src/engine/api';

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
  // The student's language for the texts below: the page's tables of the contexts "ErrorReport",
  // "ProbeNetwork" and "Experiments" ({} for English).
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
}

export interface CapacitySize {
  patterns: number;
  inputs: number;
  outputs: number;
}

export default function createMnemraTexts(options?: object): Promise<TextsModule>;
