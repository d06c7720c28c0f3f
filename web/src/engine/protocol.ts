// The messages between the page's WorkerEngineClient and the engine's Web Worker. Each request
// has an id that its one answer carries back; a run's printouts come as 'points' messages with
// the id of its train request before that answer, a curve's progress as 'progress' messages
// likewise. 'stop', 'cancelCurve' and 'cancelCapacity' have no answer: they only reach the work between two slices.

import type { CurveProgress, RunFailureValue, SsePoint } from './api';

export type Method =
  | 'load'
  | 'check'
  | 'train'
  | 'reset'
  | 'history'
  | 'probe'
  | 'weights'
  | 'report'
  | 'sseCsv'
  | 'explore'
  | 'drawCue'
  | 'cycleCue'
  | 'damageWeights'
  | 'removeInputUnits'
  | 'restoreWeights'
  | 'curve'
  | 'curveCsv'
  | 'keepRun'
  | 'keptRuns'
  | 'removeKeptRun'
  | 'currentRunLabel'
  | 'keptRunsCsv'
  | 'setLanguage'
  | 'useTestFile'
  | 'useTrainingFile'
  | 'recallTest'
  | 'testCsv'
  | 'trainOnAnotherFile'
  | 'stagesCsv'
  | 'otherFileSentence'
  | 'historyLimitNote'
  | 'editorLanguage'
  | 'newProblem'
  | 'edit'
  | 'generate'
  | 'analyse'
  | 'netText'
  | 'openProblem'
  | 'capacity'
  | 'capacityCsv'
  | 'capacityLanguage'
  | 'capacityRate';

export type Request =
  | { id: number; method: Method; args: unknown[] }
  | { id?: undefined; method: 'stop' }
  | { id?: undefined; method: 'cancelCurve' }
  | { id?: undefined; method: 'cancelCapacity' };

// Why a request failed: the engine's failure when there is one (a number and its description),
// and always a sentence for a developer's console.
export interface RequestError {
  message: string;
  failure?: RunFailureValue;
  // A train request whose settings were refused: the check's verdict, as check() answers it.
  verdict?: unknown;
}

export type Reply =
  | { id: number; kind: 'answer'; value: unknown }
  | { id: number; kind: 'error'; error: RequestError }
  | { id: number; kind: 'points'; points: SsePoint[] }
  | { id: number; kind: 'progress'; progress: CurveProgress };

// A Worker, or anything that carries messages the same way (a MessagePort in the tests).
export interface MessageEnd {
  postMessage(message: unknown, transfer?: Transferable[]): void;
  addEventListener(type: 'message', listener: (event: MessageEvent) => void): void;
}

// A failure as the page's code receives it: an Error with the engine's value beside the sentence.
export class EngineError extends Error {
  readonly failure?: RunFailureValue;
  readonly verdict?: unknown;
  constructor(error: RequestError) {
    super(error.message);
    this.name = 'EngineError';
    this.failure = error.failure;
    this.verdict = error.verdict;
  }
}
