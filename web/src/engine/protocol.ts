// The messages between the page's WorkerEngineClient and the engine's Web Worker. Each request
// has an id that its one answer carries back; what a call reports while it goes on (a run's
// printouts, a curve's progress) comes as 'progress' messages with that id before the answer.
// The signals (Stop, Cancel) have no answer: they only reach the work between two slices.

import type { RunFailureValue } from './api';
import type { AnsweringMethod, SentArgs, SignalMethod } from './calls';

export type { Method } from './calls';

// A call sent: an answering one with the id of its answer, a signal without.
export type Request =
  | { [M in AnsweringMethod]: { id: number; method: M; args: SentArgs<M> } }[AnsweringMethod]
  | { [M in SignalMethod]: { id?: undefined; method: M } }[SignalMethod];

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
  // what a call that reports its progress hears (a run's printouts, a curve's trials done)
  | { id: number; kind: 'progress'; progress: unknown };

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
