// The one surface the page uses to reach the memory. The page never computes: it reads its
// controls, asks the engine (compiled to WebAssembly and running in a Web Worker) and words the
// answer. Refusals and failures arrive as values (a kind with its numbers and names); the page
// words them from the program's own translation tables, in one place.

import type { ClientOf, Progress, Signal } from './call-kinds';

export type Rule = 'hebb' | 'delta';

// What one settings box holds, read as a number by the page in the student's language.
export interface BoxReading {
  number: number | null; // null: the text is no number
  blank: boolean; // nothing typed at all
}

// The training settings as entered, before the one check (the training screen's boxes).
export interface SettingsEntry {
  rule: Rule;
  useMaxEpochs: boolean;
  maxEpochs: BoxReading;
  useMinSse: boolean;
  minSse: BoxReading;
  rate: BoxReading;
  printInterval: BoxReading;
}

// A failure of the run the desktop reports with its error report: the number, the kind's stable
// name ("overflow", ...) and the engine's English description for a developer's console. The page
// words it by its number with the engine's words (numbers.ts: failureText, errorReportText).
export interface RunFailureValue {
  number: number;
  kind?: string;
  description: string;
}

export type SettingsVerdict =
  | { kind: 'accepted' }
  | { kind: 'warning'; refusal: 'MaxEpochs' | 'StopRules' | 'Rate'; given: number; safeValue: number }
  | { kind: 'failure'; failure: RunFailureValue };

// Why a training file was not taken. `kind` is the loader's stable name of its reason
// ("not-a-number", ...); `numbers` are the line, column, unit, pattern, count, values read and
// values announced, and `names` the file's name, the value as shown and the system's reason, as
// the sentence quotes them. `english` is the loader's own sentence.
export interface LoadErrorValue {
  kind: string; // the kind's stable name, as LoadErrorKindName gives it ("not-a-number", ...)
  line: number; // 0 when no line is concerned
  // line, column, unit, pattern, count, values read, values announced (0 where none applies)
  numbers: number[];
  names: string[]; // the file's name, the value as shown, the system's reason ('' where none)
  sentence: string; // the desktop loader's sentence, in the language the engine was last given
}

// The texts the engine words its refusals with, in the student's language: context -> source ->
// translation ('Shell' for the loader, 'Experiments' for the curve's settings); {} for English.
export type EngineTexts = Record<string, Record<string, string | string[]>>;

// The refusals the engine keeps, worded again in the language just given (null: none kept).
export interface WordedAgain {
  load: string | null;
  settings: string | null;
}

export interface ProblemInfo {
  fileName: string;
  inputs: number;
  outputs: number;
  patterns: number;
}

export type LoadResult = { ok: true; problem: ProblemInfo } | { ok: false; error: LoadErrorValue };

// One printout of a run: the epoch and the SSE after it, as the history stores it.
export interface SsePoint {
  epoch: number;
  sse: number;
}

export interface RunEnd {
  // how the run ended: its maximum, its minimum error, Stop, or a failure
  reason: 'maxEpochs' | 'minSse' | 'stopped' | 'failure';
  failure?: RunFailureValue;
  epochCount: number;
  totalSse: number;
}

export interface ProbeAnswer {
  input: number[];
  response: number[];
  desired: number[];
  error: number[];
}

export interface WeightsAnswer {
  inputs: number;
  outputs: number;
  // connections[i * outputs + o]: from input unit i to output unit o, the report's orientation
  connections: number[];
  // the change of each connection in the last epoch, same layout; empty before any training
  lastChange: number[];
}

// The least-squares memory of the loaded patterns (W = D X+), for the weight view: its weights in
// WeightsAnswer's layout, how far the trained weights lie from them, and the least SSE.
export interface LeastSquaresAnswer {
  inputs: number;
  outputs: number;
  connections: number[];
  distance: number;
  sse: number;
}

// The seven designed sections of the report, in the report's order, 1 = ticked: general
// information, responses, errors, weights, input patterns, desired outputs, SSE history. The
// report screen opens with the first four ticked.
export type ReportSections = [number, number, number, number, number, number, number];

// The marks of the student's region, as the desktop takes them from its locale.
export interface NumberMarks {
  decimal: string;
  group: string;
  minus: string;
  exponential: string;
  // The region's words for the infinities and not-a-number (a report of a run that overflowed);
  // "inf", "-inf" and "nan" when not given.
  infinity?: string;
  negativeInfinity?: string;
  notANumber?: string;
}

// The report's words in the student's language: the keys are the engine's phrase names
// (title, trainingFile, dateOfAnalysis, ... patternRow), each the program's own translation.
export type ReportPhrases = Record<string, string>;

export interface ReportRequest {
  sections: ReportSections;
  phrases: ReportPhrases;
  date: string;
  time: string;
  marks: NumberMarks;
}

// The damages of the exploring screen, by the names the batch mode's --sweep and the curve's CSV
// use.
export type CueDamage = 'flip' | 'zero' | 'noise';
export type WeightDamage = 'lesion' | 'lesion-smallest' | 'weight-noise';
export type CurveDamage = CueDamage | WeightDamage;

// A cue value's mark from clicks: 0 as drawn, 1 negated, 2 set to 0.
export type CueMark = 0 | 1 | 2;

// What the damaged copy recalls from the cue.
export interface Recall {
  response: number[];
  desired: number[];
  cosine: number; // of the response and the desired output
  sse: number; // the pattern's sum of squared errors for this cue
  nearest: number | null; // the stored pattern the response is recalled as; null: none
  recalledOwn: boolean; // recalled as the cue's own desired output
  fromTestSet?: boolean; // the cue is a test pattern's: nearest names a training pattern
}

// The exploration as it stands: the cue, the damaged copy of the weights and its recall.
export interface ExploreView {
  kind: 'view';
  inputs: number;
  outputs: number;
  patterns: number;
  pattern: number; // the pattern the cue was drawn from, from 1
  cue: number[]; // input unit 1 first, with the marks applied
  marks: CueMark[];
  seed: string; // the seed the cue was drawn from (New Draw's next one), for the seed box
  weightsDamaged: boolean;
  largestWeight: number; // of the weights as trained: the copy is drawn on their scale
  connections: number[]; // the copy's: [i * outputs + o], as WeightsAnswer
  recall: Recall | null;
  recallFailure: RunFailureValue | null; // no response: the failure the probe would report
  finalSse: number | null; // the SSE of the undamaged weights over every pattern
  finalSseFailure: RunFailureValue | null;
  testFile?: string | null; // the test file the cues come from; null: the training file
  leastSquares?: boolean; // presented to the least-squares memory of the same patterns (W = D X+)
  distance?: number | null; // of the trained weights to the least-squares ones; null: not asked
}

// Why an exploring request was not done, for the page to word as the exploring screen does.
// count: the patterns (pattern), input units (inputUnits) or most trials (trials); fraction:
// whether the refused amount is a fraction; settings, sentence: the curve's own refusal of its
// settings, its stable name and its sentence in the student's language;
// trainingFile: the problem without a trained network (untrained).
export interface ExploreRefusal {
  kind: 'refused';
  refusal: 'untrained' | 'pattern' | 'amount' | 'seed' | 'inputUnits' | 'levels' | 'trials' | 'settings' | 'noCurve';
  count: number;
  fraction: boolean;
  settings?: string;
  sentence: string;
  trainingFile: string;
}

export type ExploreAnswer = ExploreView | ExploreRefusal;

// The degradation curve's settings as the boxes give them (null: the box holds no number).
export interface CurveRequest {
  damage: CurveDamage;
  first: number | null;
  last: number | null;
  step: number | null;
  trials: number | null;
  seed: string;
}

export interface CurvePoint {
  level: number;
  meanCosine: number;
  sdCosine: number;
  recalled: number; // a fraction, 0..1
}

export interface CurveProgress {
  done: number; // trials done
  total: number;
  unit?: number; // a capacity run: how far the unit under way is, 0 to below 1
}

export type CurveEnd = { kind: 'done'; points: CurvePoint[] } | { kind: 'cancelled' } | ExploreRefusal;
// A run kept beside the current one on the chart: its label as the desktop gives it ("Delta 0.1,
// 40 epochs", or "... diverged at epoch 7" with that epoch) and its history's points as stored.
// The words of a kept run's label in the student's language, each with %1 for the rule and rate
// ("Delta 0.1") and %2 for the count of epochs or the epoch the run overflowed in; one epoch has
// a text of its own.
export interface KeptRunWords {
  oneEpoch: string; // "%1, 1 epoch"
  epochs: string; // "%1, %2 epochs"
  divergedAt: string; // "%1, diverged at epoch %2"
}

export interface KeptRunValue {
  label: string;
  points: SsePoint[];
  divergedAt?: number;
}

// The chart keeps at most this many runs, as on the desktop.
export const MaxKeptRuns = 8;

// The calls of the training screen, the chart, the probe, the weights, the report and the
// exploring part, each an engine call: its arguments, then its answer.
export interface TrainingCalls {
  // A file from the student's disk comes as its bytes, which the loader reads as the desktop's
  // reads the file (a byte that is no UTF-8 included); an example as its text.
  load(fileName: string, text: string | Uint8Array): LoadResult;
  // continued: the run goes on from the present weights and epoch count
  check(entry: SettingsEntry, continued: boolean): SettingsVerdict;
  // Trains in slices in the worker; onPoints gets each slice's new printouts as they come.
  train(entry: SettingsEntry, continued: boolean, onPoints: Progress<SsePoint[]>): RunEnd;
  stop(): Signal; // ends the run at the next slice
  reset(): null; // a new network: zero weights, no history
  history(): SsePoint[];
  probe(pattern: number): ProbeAnswer; // pattern counts from 1
  weights(): WeightsAnswer;
  leastSquaresWeights(): LeastSquaresAnswer | null; // null: no problem loaded
  report(request: ReportRequest): string; // the report's bytes as the desktop saves them
  sseCsv(): string; // the SSE history's CSV as the desktop saves it

  // Exploring the trained memory. Every request works on a copy; the loaded memory stays as the
  // run left it. Each answers the exploration as it then stands, or why it was not done.
  explore(): ExploreAnswer;
  // The pattern's input damaged at amount from the seed box's text; newDraw: from the next seed.
  drawCue(pattern: number, damage: CueDamage, amount: number | null, seed: string, newDraw: boolean): ExploreAnswer;
  cycleCue(first: number, last: number): ExploreAnswer; // input units from 1
  damageWeights(damage: WeightDamage, amount: number | null, seed: string): ExploreAnswer;
  removeInputUnits(units: string): ExploreAnswer; // the text of the input units box
  restoreWeights(): ExploreAnswer;
  // The cues and the curve presented to the trained weights, or to the least-squares memory of
  // the same patterns; the damage done before goes with the weights it was done to.
  exploreWeights(leastSquares: boolean): ExploreAnswer;
  // The degradation curve of the trained memory, in slices in the worker; onProgress hears how
  // far it has come after each slice.
  curve(request: CurveRequest, onProgress: Progress<CurveProgress>): CurveEnd;
  cancelCurve(): Signal; // ends the curve at the next slice; the curve before stays
  // The last curve's CSV as `--sweep` writes it, or why there is none.
  curveCsv(): string | ExploreRefusal;
  // The chart's "Keep This Run": a copy of the present history under the label. kept is false when the store is full, the run holds no point or a run goes on. Runs of
  // other sizes go when a problem is loaded; keptRuns() says which remain.
  // A label of blanks only is the run's own (currentRunLabel).
  keepRun(label: string, marks: NumberMarks, words: KeptRunWords): { kept: boolean; runs: KeptRunValue[] };
  currentRunLabel(marks: NumberMarks, words: KeptRunWords): string;
  keptRuns(): KeptRunValue[];
  removeKeptRun(index: number): KeptRunValue[]; // index from 0
  // The long CSV "run,label,epoch,sse" of the kept runs and then the present one, as the
  // desktop's Save Data writes them.
  keptRunsCsv(marks: NumberMarks, words: KeptRunWords): string;
  // The student's language for the sentences the engine words (a failed load, a curve's refused
  // settings); answers the kept ones in it.
  setLanguage(texts: EngineTexts): WordedAgain;
  // A test file of the memory's sizes, recalled with the trained weights by the probe and, as
  // cues, by the exploring part; the training file and the memory stay as they are.
  useTestFile(fileName: string, text: string): OtherFileResult;
  useTrainingFile(): null;
  recallTest(pattern: number): TestRecall; // pattern counts from 1
  // Every test pattern's recall as the batch mode's --test-csv writes it.
  testCsv(): string | ExploreRefusal;
  // "Train On Another File, Keeping The Weights": the file's patterns take the loaded ones'
  // place, the weights stay, and the SSE on the file before is kept under label as it is forgotten;
  // the next run is a continued one.
  trainOnAnotherFile(fileName: string, text: string, label: string): OtherFileResult;
  // The stages so far as the batch mode's --then-csv writes them; null before a later file's run ended.
  stagesCsv(): string | null;
  // The loader's sentence for the last other file it refused, in the language last given; null: none.
  otherFileSentence(): string | null;
  // The chart's note when the SSE history stopped at its capacity while the run went on: the
  // sentence (the chart screen's, in the student's language) with the capacity and the last stored
  // epoch; '' while the history holds every printout.
  historyLimitNote(sentence: string): string;
}

// Another file read beside the loaded one: taken, or refused by the loader, for its sizes or
// without a trained network. problem, forgettingKept and runs come with trainOnAnotherFile.
export type OtherFileResult =
  | { ok: true; file: { name: string; patterns: number }; problem?: ProblemInfo; forgettingKept?: boolean; runs?: KeptRunValue[] }
  | {
      ok: false;
      error?: LoadErrorValue;
      sizes?: { memoryInputs: number; memoryOutputs: number; inputs: number; outputs: number };
      refusal?: ExploreRefusal;
    };

// One test pattern recalled with the trained weights.
export interface TestRecall {
  pattern: number;
  input: number[];
  response: number[];
  desired: number[];
  error: number[];
  sse: number;
  cosine: number;
  recalledAs: number | null; // the training pattern it is recalled as; null: none
}

// ---------------------------------------------------------------- the problem editor

// A problem as the editor keeps it: the sizes and the values pattern by pattern, each pattern's
// inputs and then its desired outputs (values[p * (inputs + outputs) + ...]).
export interface EditorProblem {
  inputs: number;
  outputs: number;
  secondHeaderValue: number;
  patterns: number;
  values: number[];
}

export type EditorSide = 'input' | 'output';

// The edits, by the engine's names; patterns and units count from 0.
export type EditOperation =
  | ['resize', number | null, number | null, number | null]
  | ['setValue', EditorSide, number, number, number | null, string]
  | ['cycle', EditorSide, number, number]
  | ['addPattern', number]
  | ['duplicatePattern', number]
  | ['removePattern', number]
  | ['movePattern', number, number]
  | ['autoAssociate'];

// The problem after an edit, or the sentence that refused it in the student's language.
export type EditAnswer = { kind: 'problem'; problem: EditorProblem } | { kind: 'refused'; sentence: string };

// The generators by the names batch mode's --generate gives them, and the codings by --coding's
// ('as-made': as the generator makes the values).
export type GeneratorKind = 'onehot' | 'hadamard' | 'random' | 'overlap' | 'exemplars';
export type Coding = 'as-made' | '01' | 'pm1';

// The generator's boxes as the page reads them (null: the box holds no number).
export interface GenerateEntry {
  generator: GeneratorKind;
  inputs: number | null;
  outputs: number | null;
  patterns: number | null;
  seed: string; // the seed box's text
  overlap: number | null;
  prototypes: number | null;
  perPrototype: number | null;
  noise: number | null;
  auto: boolean;
  coding: Coding;
}

export type GenerateAnswer =
  | { kind: 'generated'; problem: EditorProblem; prototypes: EditorProblem | null }
  | { kind: 'refused'; sentence: string };

// What the editor says of a problem's inputs, worded by the engine as the desktop editor words it.
export interface EditorAnalysis {
  verdict: string;
  rank: string; // empty when the rank is not worked out
  rate: string;
  // the eigenvalues of X^T X and both rate bounds, pattern by pattern and whole-epoch
  spectrum: string;
  bound: number;
  cosines: number[]; // [p * patterns + q]; empty when not worked out
}

export interface EditorCalls {
  // The texts of the desktop editor ("ProblemEditor") in the student's language; {} for English.
  editorLanguage(texts: Record<string, string | string[]>): null;
  newProblem(): EditorProblem;
  edit(problem: EditorProblem, operation: EditOperation): EditAnswer;
  generate(entry: GenerateEntry): GenerateAnswer;
  analyse(problem: EditorProblem, marks: NumberMarks): EditorAnalysis;
  // The training file's text, the bytes the desktop editor saves.
  netText(problem: EditorProblem): string;
  // The problem a training file's text holds, read by the program's loader.
  openProblem(text: string | Uint8Array): EditAnswer;
}

// ------------------------------------------------------------ the capacity run
// How many patterns a memory holds, measured as the problem editor's Measure and batch mode's
// `--capacity` measure it: for P = 1 to the largest, a fresh memory stores the first P patterns of
// a pool once by one Hebb epoch and once by the Delta rule.

// The boxes as the page reads them (null: no number) and the pool: the loaded problem's patterns
// (its file's name and text, as loaded) or random +-1 pools of inputs x outputs, one a trial.
export interface CapacityRequest {
  ownPatterns: boolean;
  fileName: string;
  text: string | Uint8Array;
  inputs: number | null;
  outputs: number | null;
  trials: number | null;
  seed: string; // the seed box's text
  maxPatterns: number | null;
  rate: number | null;
  epochs: number | null;
}

// One P of one rule; a diverged point's numbers are NaN.
export interface CapacityPoint {
  patterns: number;
  rule: Rule;
  meanCosine: number;
  sdCosine: number;
  recalled: number; // a fraction, 0..1
  diverged: boolean;
}

// A rule that diverged: the first P where it did, the rate bound B of the patterns it diverged on
// and the rate the engine proposes for it.
export interface CapacityDivergence {
  rule: Rule;
  patterns: number;
  bound: number;
  safeRate: number;
}

export interface CapacityCurve {
  points: CapacityPoint[]; // both rules for each P, Hebb first
  inputs: number;
  outputs: number;
  random: boolean; // random pools: their spread is drawn as bars
  rate: number;
  diverged: CapacityDivergence[];
  // The first P where a bounded Delta rule ended worse than zero weights, when it did.
  circling?: CapacityDivergence;
  average: number[]; // the dashed curve 1/sqrt(1 + (P - 1)/N) as x, y, x, y, ...
}

// Why a capacity run did not start: the experiment's own refusal ('settings', its stable name in
// settings) or a file that did not load, with the engine's sentence; else a kind the page words
// (count: the most a box may hold).
export interface CapacityRefusal {
  kind: 'refused';
  refusal: 'settings' | 'units' | 'epochs' | 'seed' | 'load' | 'tooLarge';
  count: number;
  settings?: string;
  sentence: string;
}

export type CapacityEnd = { kind: 'done'; curve: CapacityCurve } | { kind: 'cancelled' } | CapacityRefusal;

export interface CapacityCalls {
  // The capacity run in slices in the worker; onProgress hears the units done (one P of one trial).
  capacity(request: CapacityRequest, onProgress: Progress<CurveProgress>): CapacityEnd;
  cancelCapacity(): Signal; // ends the run at the next slice; the curve before stays
  // The last curve's CSV as `--capacity` writes it; null before a curve.
  capacityCsv(): string | null;
  // The student's language for the capacity run's refusals; answers the last one worded anew.
  capacityLanguage(texts: EngineTexts): string | null;
  // The Delta rate the capacity run proposes for its pool (a quarter of the bound B, rounded
  // down); null when the pool's sizes are no whole numbers.
  capacityRate(request: CapacityRequest): number | null;
}

// ------------------------------------------------------------ the generalisation curve
// How well a memory trained on noisy exemplars answers their prototypes (and fresh exemplars),
// against the number of exemplars per prototype, for the Hebb rule, the Delta rule and the
// least-squares memory, measured as batch mode's `--generalisation` measures it.

// The boxes as the page reads them (null: no number); the counts ("2,4,8" or "2:32:2"), the
// coding ('' as made, '01' or 'pm1') and the seed as their boxes' texts.
export interface GeneralisationRequest {
  inputs: number | null;
  outputs: number | null;
  prototypes: number | null;
  noise: number | null;
  perPrototype: string;
  coding: string;
  fresh: number | null;
  rate: number | null;
  epochs: number | null;
  trials: number | null;
  seed: string;
}

export type GeneralisationRule = 'hebb' | 'delta' | 'least-squares';

// One count of exemplars per prototype of one rule: the means and sample standard deviations over
// the trials; a diverged Delta rule's numbers are NaN, with the rate bound of its patterns.
export interface GeneralisationPoint {
  perPrototype: number;
  patterns: number;
  rule: GeneralisationRule;
  prototypeMean: number;
  prototypeSd: number;
  freshMean: number;
  freshSd: number;
  diverged: boolean;
  bound: number;
}

// Why a curve did not start: the curve's own refusal or the exemplar generator's ('settings',
// with the engine's sentence), or a kind the page words.
export interface GeneralisationRefusal {
  kind: 'refused';
  refusal: 'settings' | 'counts' | 'seed' | 'tooLarge';
  settings?: string; // the curve's stable name of the refusal, or 'generator'
  sentence: string;
}

export type GeneralisationEnd = { kind: 'done'; points: GeneralisationPoint[] } | { kind: 'cancelled' } | GeneralisationRefusal;

export interface GeneralisationCalls {
  // The curve in slices in the worker; onProgress hears the units done (one count of one trial).
  generalisation(request: GeneralisationRequest, onProgress: Progress<CurveProgress>): GeneralisationEnd;
  cancelGeneralisation(): Signal; // ends the run at the next slice; the curve before stays
  // The last curve's CSV as `--generalisation` writes it; null before a curve.
  generalisationCsv(): string | null;
  // The student's language for the curve's refusals; answers the last one worded anew.
  generalisationLanguage(texts: EngineTexts): string | null;
}

// ------------------------------------------------------------ every call, once
// The one map of the page's calls to the engine: a call's name, its arguments and its answer.
// The client, the messages, the worker's dispatcher and the stand-in engine all follow from it
// (calls.ts), so that a call added here and in the engine's binding is one TypeScript knows
// everywhere, and a place that forgets it does not compile.
export interface EngineCalls extends TrainingCalls, EditorCalls, CapacityCalls, GeneralisationCalls {}

// The page's side of the calls: each answers a promise, a signal nothing, and a call that reports
// how far it has come takes its listener last.
export type EngineClient = ClientOf<EngineCalls>;
export type EditorClient = ClientOf<EditorCalls>;
