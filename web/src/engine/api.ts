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

// Why a training file was not taken. `kind` names the loader's reason; `numbers` and `names`
// are what its sentence quotes, in order. `english` is the loader's own sentence, so that a
// reason the page's table does not know yet is still said.
export interface LoadErrorValue {
  kind: string;
  line: number; // 0 when no line is concerned
  numbers: number[];
  names: string[];
  english: string;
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
}
