// The engine's module as the worker sees it (built by tools/build-web-engine.sh). Every method
// answers { value } or { failure }: a failure of the engine is a value, never an exception.
import type {
  CapacityCurve,
  CapacityRefusal,
  CapacityRequest,
  CurvePoint,
  GeneralisationPoint,
  GeneralisationRefusal,
  GeneralisationRequest,
  CurveRequest,
  ExploreAnswer,
  ExploreRefusal,
  KeptRunValue,
  KeptRunWords,
  LeastSquaresAnswer,
  LoadResult,
  NumberMarks,
  ProbeAnswer,
  RunEnd,
  RunFailureValue,
  SettingsEntry,
  SettingsVerdict,
  SsePoint,
  ReportRequest,
  EngineTexts,
  WordedAgain,
  OtherFileResult,
  TestRecall,
  EditAnswer,
  EditorAnalysis,
  EditorProblem,
  GenerateAnswer,
  GenerateEntry,
} from '../../web/src/engine/api';

export type EngineAnswer<T> = { value: T; failure?: undefined } | { value?: undefined; failure: RunFailureValue };

// Numbers come as Float64Array copies: one copy for a whole table.
export interface ProbeNumbers {
  input: Float64Array;
  response: Float64Array;
  desired: Float64Array;
  error: Float64Array;
}

export interface WeightNumbers {
  inputs: number;
  outputs: number;
  connections: Float64Array;
  lastChange: Float64Array;
}

export interface Slice {
  points: SsePoint[];
  end: RunEnd | null; // null while the run goes on
}

// The exploration as the module answers it: the number lists as Float64Array copies.
export type ExploreNumbers = ExploreAnswer;

export interface CurveSlice {
  done: number;
  total: number;
  points: CurvePoint[] | null; // null while the curve goes on
}

export interface Engine {
  // text: the file's bytes, copied as they are, or a string (its UTF-8)
  load(fileName: string, text: string | Uint8Array): EngineAnswer<LoadResult>;
  check(entry: SettingsEntry, continued: boolean): EngineAnswer<SettingsVerdict>;
  // null: the run started; else the verdict that refused it (a warning or a failure)
  start(entry: SettingsEntry, continued: boolean): EngineAnswer<SettingsVerdict | null>;
  // epochs for about that many milliseconds (at least one while the run goes on)
  slice(milliseconds: number): EngineAnswer<Slice>;
  stop(): void;
  running(): boolean;
  reset(): EngineAnswer<null>;
  history(): EngineAnswer<SsePoint[]>;
  probe(pattern: number): EngineAnswer<ProbeNumbers>;
  weights(): EngineAnswer<WeightNumbers>;
  report(request: ReportRequest): EngineAnswer<string>;
  sseCsv(): EngineAnswer<string>;
  explore(): EngineAnswer<ExploreNumbers>;
  drawCue(pattern: number, damage: string, amount: number | null, seed: string, newDraw: boolean): EngineAnswer<ExploreNumbers>;
  cycleCue(first: number, last: number): EngineAnswer<ExploreNumbers>;
  damageWeights(damage: string, amount: number | null, seed: string): EngineAnswer<ExploreNumbers>;
  removeInputUnits(units: string): EngineAnswer<ExploreNumbers>;
  restoreWeights(): EngineAnswer<ExploreNumbers>;
  exploreWeights(leastSquares: boolean): EngineAnswer<ExploreNumbers>;
  leastSquaresWeights(): EngineAnswer<LeastSquaresAnswer | null>;
  // null: the curve started; else why not
  startCurve(request: CurveRequest): EngineAnswer<ExploreRefusal | null>;
  // trials for about that many milliseconds (at least one while the curve goes on)
  curveSlice(milliseconds: number): EngineAnswer<CurveSlice>;
  cancelCurve(): void;
  curveRunning(): boolean;
  curveCsv(): EngineAnswer<string | ExploreRefusal>;
  keepRun(label: string, marks: NumberMarks, words: KeptRunWords): EngineAnswer<{ kept: boolean; runs: KeptRunValue[] }>;
  currentRunLabel(marks: NumberMarks, words: KeptRunWords): EngineAnswer<string>;
  keptRuns(): EngineAnswer<KeptRunValue[]>;
  removeKeptRun(index: number): EngineAnswer<KeptRunValue[]>;
  keptRunsCsv(marks: NumberMarks, words: KeptRunWords): EngineAnswer<string>;
  setLanguage(texts: EngineTexts): EngineAnswer<WordedAgain>;
  useTestFile(fileName: string, text: string): EngineAnswer<OtherFileResult>;
  useTrainingFile(): EngineAnswer<null>;
  recallTest(pattern: number): EngineAnswer<TestRecall>;
  testCsv(): EngineAnswer<string | ExploreRefusal>;
  trainOnAnotherFile(fileName: string, text: string, label: string): EngineAnswer<OtherFileResult>;
  stagesCsv(): EngineAnswer<string | null>;
  otherFileSentence(): EngineAnswer<string | null>;
  // the chart's note on a history that stopped before the run did, from its sentence; '' when none
  historyLimitNote(sentence: string): EngineAnswer<string>;
  delete(): void;
}

// The problem editor (editor_binding.cpp): it keeps no problem; every request takes one.
export interface ProblemEditor {
  setLanguage(texts: Record<string, string | string[]>): EngineAnswer<null>;
  newProblem(): EngineAnswer<EditorProblem>;
  // operation's arguments after its name, as EditOperation lists them
  edit(operation: string, problem: EditorProblem, args: unknown[]): EngineAnswer<EditAnswer>;
  generate(entry: GenerateEntry): EngineAnswer<GenerateAnswer>;
  analyse(problem: EditorProblem, marks: NumberMarks): EngineAnswer<EditorAnalysis>;
  netText(problem: EditorProblem): EngineAnswer<string>;
  open(text: string | Uint8Array): EngineAnswer<EditAnswer>;
  delete(): void;
}

// The capacity run, a class of its own beside the training session.
export interface CapacitySlice {
  done: number;
  total: number;
  unit: number; // how far the unit under way is, 0 to below 1
  curve: CapacityCurve | null; // null while the run goes on
}

export interface Capacity {
  // null: the run started; else why not
  start(request: CapacityRequest): EngineAnswer<CapacityRefusal | null>;
  // units for about that many milliseconds (at least one while the run goes on)
  slice(milliseconds: number): EngineAnswer<CapacitySlice>;
  cancel(): void;
  running(): boolean;
  rate(request: CapacityRequest): EngineAnswer<number | null>;
  csv(): EngineAnswer<string | null>;
  setLanguage(texts: EngineTexts): EngineAnswer<string | null>;
  delete(): void;
}

// The generalisation curve, a class of its own beside the training session.
export interface GeneralisationSlice {
  done: number;
  total: number;
  points: GeneralisationPoint[] | null; // null while the run goes on
}

export interface Generalisation {
  // null: the run started; else why not
  start(request: GeneralisationRequest): EngineAnswer<GeneralisationRefusal | null>;
  // units for about that many milliseconds (at least one while the run goes on)
  slice(milliseconds: number): EngineAnswer<GeneralisationSlice>;
  cancel(): void;
  running(): boolean;
  csv(): EngineAnswer<string | null>;
  setLanguage(texts: EngineTexts): EngineAnswer<string | null>;
  delete(): void;
}

export interface EngineModule {
  Engine: { new (): Engine };
  ProblemEditor: { new (): ProblemEditor };
  Capacity: { new (): Capacity };
  Generalisation: { new (): Generalisation };
}

export default function createMnemraEngine(options?: object): Promise<EngineModule>;

export type { ProbeAnswer };
