// The page's EngineClient: every call goes to the engine's Web Worker as a message with an id and
// comes back as a promise, so that the page keeps drawing while the worker computes. A failure
// the engine reports rejects with an EngineError that carries the engine's value. The methods
// are not written out: each call of the map (EngineCalls) is the same message, and a listener
// given last hears the call's progress.

import type { EngineClient } from './api';
import { Signals } from './calls';
import { EngineError, type MessageEnd, type Reply, type Request } from './protocol';

export { EngineError } from './protocol';

interface Pending {
  resolve(value: unknown): void;
  reject(error: unknown): void;
  onProgress?: (progress: unknown) => void;
}

// The module's number tables come as Float64Array copies (transferred, not cloned): the page's
// code reads plain lists.
function plain(value: unknown): unknown {
  if (ArrayBuffer.isView(value)) return Array.from(value as unknown as ArrayLike<number>);
  if (Array.isArray(value)) return value.map(plain);
  if (value !== null && typeof value === 'object') {
    const out: Record<string, unknown> = {};
    for (const [key, v] of Object.entries(value)) out[key] = plain(v);
    return out;
  }
  return value;
}

export interface WorkerEngineClient extends EngineClient {}

export class WorkerEngineClient {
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
    // Every other name is a call of the map. ('then' is none: the client is no promise.)
    return new Proxy(this, {
      get(target, name, receiver) {
        if (typeof name !== 'string' || name === 'then' || name in target) return Reflect.get(target, name, receiver);
        return (...args: unknown[]) => target.call(name, args);
      },
    });
  }

  private call(method: string, args: unknown[]): Promise<unknown> | undefined {
    // A signal is sent without an id and answered by nothing.
    if (method in Signals) {
      this.worker.postMessage({ method } as Request);
      return undefined;
    }
    const onProgress = typeof args[args.length - 1] === 'function' ? (args.pop() as (p: unknown) => void) : undefined;
    const id = this.nextId++;
    if (this.broken !== null) return Promise.reject(new EngineError({ message: this.broken }));
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, onProgress });
      this.worker.postMessage({ id, method, args } as Request);
    });
  }

  private fail(reason: string): void {
    this.broken = reason;
    for (const pending of this.pending.values()) pending.reject(new EngineError({ message: reason }));
    this.pending.clear();
  }

  private receive(reply: Reply): void {
    const pending = this.pending.get(reply.id);
    if (!pending) return;
    switch (reply.kind) {
      case 'progress':
        pending.onProgress?.(reply.progress);
        return;
      case 'answer':
        this.pending.delete(reply.id);
        pending.resolve(plain(reply.value));
        return;
      case 'error':
        this.pending.delete(reply.id);
        pending.reject(new EngineError(reply.error));
        return;
    }
  }
}
