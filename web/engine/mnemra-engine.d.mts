// The engine's module as the worker sees it (built by tools/build-web-engine.sh). Every method
// answers { value } or { failure }: a failure of the engine is a value, never an exception.
import type {
  CurvePoint,
  CurveRequest,
  ExploreAnswer,
  ExploreRefusal,
  KeptRunValue,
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
  load(fileName: string, text: string): EngineAnswer<LoadResult>;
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
  // null: the curve started; else why not
  startCurve(request: CurveRequest): EngineAnswer<ExploreRefusal | null>;
  // trials for about that many milliseconds (at least one while the curve goes on)
  curveSlice(milliseconds: number): EngineAnswer<CurveSlice>;
  cancelCurve(): void;
  curveRunning(): boolean;
  curveCsv(): EngineAnswer<string | ExploreRefusal>;
  keepRun(label: string, marks: NumberMarks): EngineAnswer<{ kept: boolean; runs: KeptRunValue[] }>;
  currentRunLabel(marks: NumberMarks): EngineAnswer<string>;
  keptRuns(): EngineAnswer<KeptRunValue[]>;
  removeKeptRun(index: number): EngineAnswer<KeptRunValue[]>;
  keptRunsCsv(marks: NumberMarks): EngineAnswer<string>;
  setLanguage(texts: EngineTexts): EngineAnswer<WordedAgain>;
  delete(): void;
}

export interface EngineModule {
  Engine: { new (): Engine };
}

export default function createMnemraEngine(options?: object): Promise<EngineModule>;

export type { ProbeAnswer };
