// The one surface the page uses to reach the memory. The page never computes: it reads its
// controls, asks the engine (compiled to WebAssembly and running in a Web Worker) and words the
// answer. Refusals and failures arrive as values (a kind with its numbers and names); the page
// words them from the program's own translation tables, in one place.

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

// A failure of the run the desktop reports with its error report: the number and the
// description the engine gives (English; the page words it by number and kind).
export interface RunFailureValue {
  number: number;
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
}

export type CurveEnd = { kind: 'done'; points: CurvePoint[] } | { kind: 'cancelled' } | ExploreRefusal;
// A run kept beside the current one on the chart: its label as the desktop gives it ("Delta 0.1,
// 40 epochs", or "... diverged at epoch 7" with that epoch) and its history's points as stored.
export interface KeptRunValue {
  label: string;
  points: SsePoint[];
  divergedAt?: number;
}

// The chart keeps at most this many runs, as on the desktop.
export const MaxKeptRuns = 8;

export interface EngineClient {
  load(fileName: string, text: string): Promise<LoadResult>;
  // continued: the run goes on from the present weights and epoch count
  check(entry: SettingsEntry, continued: boolean): Promise<SettingsVerdict>;
  // Trains in slices in the worker; onPoints gets each slice's new printouts as they come.
  train(entry: SettingsEntry, continued: boolean, onPoints: (points: SsePoint[]) => void): Promise<RunEnd>;
  stop(): void; // ends the run at the next slice
  reset(): Promise<void>; // a new network: zero weights, no history
  history(): Promise<SsePoint[]>;
  probe(pattern: number): Promise<ProbeAnswer>; // pattern counts from 1
  weights(): Promise<WeightsAnswer>;
  report(request: ReportRequest): Promise<string>; // the report's bytes as the desktop saves them
  sseCsv(): Promise<string>; // the SSE history's CSV as the desktop saves it

  // Exploring the trained memory. Every request works on a copy; the loaded memory stays as the
  // run left it. Each answers the exploration as it then stands, or why it was not done.
  explore(): Promise<ExploreAnswer>;
  // The pattern's input damaged at amount from the seed box's text; newDraw: from the next seed.
  drawCue(pattern: number, damage: CueDamage, amount: number | null, seed: string, newDraw: boolean): Promise<ExploreAnswer>;
  cycleCue(first: number, last: number): Promise<ExploreAnswer>; // input units from 1
  damageWeights(damage: WeightDamage, amount: number | null, seed: string): Promise<ExploreAnswer>;
  removeInputUnits(units: string): Promise<ExploreAnswer>; // the text of the input units box
  restoreWeights(): Promise<ExploreAnswer>;
  // The degradation curve of the trained memory, in slices in the worker; onProgress hears how
  // far it has come after each slice.
  curve(request: CurveRequest, onProgress: (progress: CurveProgress) => void): Promise<CurveEnd>;
  cancelCurve(): void; // ends the curve at the next slice; the curve before stays
  // The last curve's CSV as `--sweep` writes it, or why there is none.
  curveCsv(): Promise<string | ExploreRefusal>;
  // The chart's "Keep This Run": a copy of the present history under the label. kept is false when the store is full, the run holds no point or a run goes on. Runs of
  // other sizes go when a problem is loaded; keptRuns() says which remain.
  // A label of blanks only is the run's own (currentRunLabel).
  keepRun(label: string, marks: NumberMarks): Promise<{ kept: boolean; runs: KeptRunValue[] }>;
  currentRunLabel(marks: NumberMarks): Promise<string>;
  keptRuns(): Promise<KeptRunValue[]>;
  removeKeptRun(index: number): Promise<KeptRunValue[]>; // index from 0
  // The long CSV "run,label,epoch,sse" of the kept runs and then the present one, as the
  // desktop's Save Data writes them.
  keptRunsCsv(marks: NumberMarks): Promise<string>;
  // The student's language for the sentences the engine words (a failed load, a curve's refused
  // settings); answers the kept ones in it.
  setLanguage(texts: EngineTexts): Promise<WordedAgain>;
}
