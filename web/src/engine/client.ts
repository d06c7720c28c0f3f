// The page's EngineClient: every request goes to the engine's Web Worker as a message with an id
// and comes back as a promise, so that the page keeps drawing while the worker computes. A
// failure the engine reports rejects with an EngineError that carries the engine's value.

import type {
  CapacityEnd,
  CapacityRequest,
  CurveEnd,
  CurveProgress,
  CurveRequest,
  CueDamage,
  EngineTexts,
  EngineClient,
  ExploreAnswer,
  ExploreRefusal,
  KeptRunValue,
  KeptRunWords,
  LoadResult,
  NumberMarks,
  OtherFileResult,
  ProbeAnswer,
  ReportRequest,
  RunEnd,
  SettingsEntry,
  SettingsVerdict,
  SsePoint,
  TestRecall,
  WeightDamage,
  WeightsAnswer,
  WordedAgain,
  EditAnswer,
  EditOperation,
  EditorAnalysis,
  EditorClient,
  EditorProblem,
  GenerateAnswer,
  GenerateEntry,
} from './api';
import { EngineError, type MessageEnd, type Method, type Reply, type Request } from './protocol';

export { EngineError } from './protocol';

interface Pending {
  resolve(value: unknown): void;
  reject(error: unknown): void;
  onPoints?: (points: SsePoint[]) => void;
  onProgress?: (progress: CurveProgress) => void;
}

type Numbers = ArrayLike<number>;

function list(numbers: Numbers): number[] {
  return Array.from(numbers);
}

function plainProblem(p: EditorProblem): EditorProblem {
  return { ...p, values: list(p.values) };
}

export class WorkerEngineClient implements EngineClient, EditorClient {
  private nextId = 1;
  private readonly pending = new Map<number, Pending>();
  // Why the worker can answer no more (it failed to start or stopped), once it is known.
  private broken: string | null = null;

  // The worker the engine runs in (web/src/engine/worker.ts, as the page's build makes it), or
  // anything that carries messages the same way.
  constructor(private readonly worker: MessageEnd) {
    worker.addEventListener('message', (event: MessageEvent) => this.receive(event.data as Reply));
    // A worker that cannot load or stops answers nothing: every request waiting and every later
    // one fails with the browser's reason, rather than waiting for ever.
    if (typeof Worker !== 'undefined' && worker instanceof Worker)
      worker.addEventListener('error', (event: ErrorEvent) => this.fail(event.message || 'The Web Worker stopped.'));
  }

  private fail(reason: string): void {
    this.broken = reason;
    for (const pending of this.pending.values()) pending.reject(new EngineError({ message: reason }));
    this.pending.clear();
  }

  load(fileName: string, text: string | Uint8Array): Promise<LoadResult> {
    return this.request('load', [fileName, text]) as Promise<LoadResult>;
  }

  check(entry: SettingsEntry, continued: boolean): Promise<SettingsVerdict> {
    return this.request('check', [entry, continued]) as Promise<SettingsVerdict>;
  }

  train(entry: SettingsEntry, continued: boolean, onPoints: (points: SsePoint[]) => void): Promise<RunEnd> {
    return this.request('train', [entry, continued], onPoints) as Promise<RunEnd>;
  }

  stop(): void {
    const request: Request = { method: 'stop' };
    this.worker.postMessage(request);
  }

  async reset(): Promise<void> {
    await this.request('reset', []);
  }

  history(): Promise<SsePoint[]> {
    return this.request('history', []) as Promise<SsePoint[]>;
  }

  async probe(pattern: number): Promise<ProbeAnswer> {
    const a = (await this.request('probe', [pattern])) as Record<keyof ProbeAnswer, Numbers>;
    return { input: list(a.input), response: list(a.response), desired: list(a.desired), error: list(a.error) };
  }

  async weights(): Promise<WeightsAnswer> {
    const w = (await this.request('weights', [])) as {
      inputs: number;
      outputs: number;
      connections: Numbers;
      lastChange: Numbers;
    };
    return { inputs: w.inputs, outputs: w.outputs, connections: list(w.connections), lastChange: list(w.lastChange) };
  }

  report(request: ReportRequest): Promise<string> {
    return this.request('report', [request]) as Promise<string>;
  }

  sseCsv(): Promise<string> {
    return this.request('sseCsv', []) as Promise<string>;
  }

  explore(): Promise<ExploreAnswer> {
    return this.exploring('explore', []);
  }

  drawCue(pattern: number, damage: CueDamage, amount: number | null, seed: string, newDraw: boolean): Promise<ExploreAnswer> {
    return this.exploring('drawCue', [pattern, damage, amount, seed, newDraw]);
  }

  cycleCue(first: number, last: number): Promise<ExploreAnswer> {
    return this.exploring('cycleCue', [first, last]);
  }

  damageWeights(damage: WeightDamage, amount: number | null, seed: string): Promise<ExploreAnswer> {
    return this.exploring('damageWeights', [damage, amount, seed]);
  }

  removeInputUnits(units: string): Promise<ExploreAnswer> {
    return this.exploring('removeInputUnits', [units]);
  }

  restoreWeights(): Promise<ExploreAnswer> {
    return this.exploring('restoreWeights', []);
  }

  curve(request: CurveRequest, onProgress: (progress: CurveProgress) => void): Promise<CurveEnd> {
    return this.request('curve', [request], undefined, onProgress) as Promise<CurveEnd>;
  }

  cancelCurve(): void {
    const request: Request = { method: 'cancelCurve' };
    this.worker.postMessage(request);
  }

  curveCsv(): Promise<string | ExploreRefusal> {
    return this.request('curveCsv', []) as Promise<string | ExploreRefusal>;
  }

  keepRun(label: string, marks: NumberMarks, words: KeptRunWords): Promise<{ kept: boolean; runs: KeptRunValue[] }> {
    return this.request('keepRun', [label, marks, words]) as Promise<{ kept: boolean; runs: KeptRunValue[] }>;
  }

  currentRunLabel(marks: NumberMarks, words: KeptRunWords): Promise<string> {
    return this.request('currentRunLabel', [marks, words]) as Promise<string>;
  }

  keptRuns(): Promise<KeptRunValue[]> {
    return this.request('keptRuns', []) as Promise<KeptRunValue[]>;
  }

  removeKeptRun(index: number): Promise<KeptRunValue[]> {
    return this.request('removeKeptRun', [index]) as Promise<KeptRunValue[]>;
  }

  keptRunsCsv(marks: NumberMarks, words: KeptRunWords): Promise<string> {
    return this.request('keptRunsCsv', [marks, words]) as Promise<string>;
  }

  setLanguage(texts: EngineTexts): Promise<WordedAgain> {
    return this.request('setLanguage', [texts]) as Promise<WordedAgain>;
  }

  useTestFile(fileName: string, text: string): Promise<OtherFileResult> {
    return this.request('useTestFile', [fileName, text]) as Promise<OtherFileResult>;
  }

  async useTrainingFile(): Promise<void> {
    await this.request('useTrainingFile', []);
  }

  async recallTest(pattern: number): Promise<TestRecall> {
    const r = (await this.request('recallTest', [pattern])) as TestRecall;
    return { ...r, input: list(r.input), response: list(r.response), desired: list(r.desired), error: list(r.error) };
  }

  testCsv(): Promise<string | ExploreRefusal> {
    return this.request('testCsv', []) as Promise<string | ExploreRefusal>;
  }

  trainOnAnotherFile(fileName: string, text: string, label: string): Promise<OtherFileResult> {
    return this.request('trainOnAnotherFile', [fileName, text, label]) as Promise<OtherFileResult>;
  }

  stagesCsv(): Promise<string | null> {
    return this.request('stagesCsv', []) as Promise<string | null>;
  }

  otherFileSentence(): Promise<string | null> {
    return this.request('otherFileSentence', []) as Promise<string | null>;
  }

  historyLimitNote(sentence: string): Promise<string> {
    return this.request('historyLimitNote', [sentence]) as Promise<string>;
  }

  async editorLanguage(texts: Record<string, string | string[]>): Promise<void> {
    await this.request('editorLanguage', [texts]);
  }

  async newProblem(): Promise<EditorProblem> {
    return plainProblem((await this.request('newProblem', [])) as EditorProblem);
  }

  async edit(problem: EditorProblem, operation: EditOperation): Promise<EditAnswer> {
    const a = (await this.request('edit', [problem, operation])) as EditAnswer;
    return a.kind === 'problem' ? { kind: 'problem', problem: plainProblem(a.problem) } : a;
  }

  async generate(entry: GenerateEntry): Promise<GenerateAnswer> {
    const a = (await this.request('generate', [entry])) as GenerateAnswer;
    if (a.kind !== 'generated') return a;
    return { kind: 'generated', problem: plainProblem(a.problem), prototypes: a.prototypes && plainProblem(a.prototypes) };
  }

  async analyse(problem: EditorProblem, marks: NumberMarks): Promise<EditorAnalysis> {
    const a = (await this.request('analyse', [problem, marks])) as EditorAnalysis;
    return { ...a, cosines: list(a.cosines) };
  }

  netText(problem: EditorProblem): Promise<string> {
    return this.request('netText', [problem]) as Promise<string>;
  }

  async openProblem(text: string | Uint8Array): Promise<EditAnswer> {
    const a = (await this.request('openProblem', [text])) as EditAnswer;
    return a.kind === 'problem' ? { kind: 'problem', problem: plainProblem(a.problem) } : a;
  }

  capacity(request: CapacityRequest, onProgress: (progress: CurveProgress) => void): Promise<CapacityEnd> {
    return this.request('capacity', [request], undefined, onProgress) as Promise<CapacityEnd>;
  }

  cancelCapacity(): void {
    const request: Request = { method: 'cancelCapacity' };
    this.worker.postMessage(request);
  }

  capacityCsv(): Promise<string | null> {
    return this.request('capacityCsv', []) as Promise<string | null>;
  }

  capacityLanguage(texts: EngineTexts): Promise<string | null> {
    return this.request('capacityLanguage', [texts]) as Promise<string | null>;
  }

  capacityRate(request: CapacityRequest): Promise<number | null> {
    return this.request('capacityRate', [request]) as Promise<number | null>;
  }

  // The module's number lists (Float64Array copies) as plain lists.
  private async exploring(method: Method, args: unknown[]): Promise<ExploreAnswer> {
    const a = (await this.request(method, args)) as ExploreAnswer;
    if (a.kind !== 'view') return a;
    const recall = a.recall && { ...a.recall, response: list(a.recall.response), desired: list(a.recall.desired) };
    return { ...a, cue: list(a.cue), connections: list(a.connections), recall };
  }

  private request(
    method: Method,
    args: unknown[],
    onPoints?: (points: SsePoint[]) => void,
    onProgress?: (progress: CurveProgress) => void,
  ): Promise<unknown> {
    const id = this.nextId++;
    if (this.broken !== null) return Promise.reject(new EngineError({ message: this.broken }));
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, onPoints, onProgress });
      const request: Request = { id, method, args };
      this.worker.postMessage(request);
    });
  }

  private receive(reply: Reply): void {
    const pending = this.pending.get(reply.id);
    if (!pending) return;
    switch (reply.kind) {
      case 'points':
        pending.onPoints?.(reply.points);
        return;
      case 'progress':
        pending.onProgress?.(reply.progress);
        return;
      case 'answer':
        this.pending.delete(reply.id);
        pending.resolve(reply.value);
        return;
      case 'error':
        this.pending.delete(reply.id);
        pending.reject(new EngineError(reply.error));
        return;
    }
  }
}
