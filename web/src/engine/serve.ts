// The engine's side of the messages: answers the client's calls from one engine session and
// trains in slices. Between two slices the worker goes back to its message queue, so that Stop
// (and a look at the weights or the history) is heard while a run goes on; a slice is about a
// display frame of epochs, as on the desktop.
//
// A call of the map (EngineCalls) that the engine's session or editor answers under the same name
// with the same arguments needs nothing here; the others have a handler below, and TypeScript
// refuses a call that has neither.

import type { Capacity, Engine, Generalisation, EngineAnswer, EngineModule, ProblemEditor } from '../../engine/mnemra-engine.mjs';
import type { AnsweringMethod, Answer, ProgressOf, SentArgs, SignalMethod } from './calls';
import type { Reply, Request, RequestError } from './protocol';

export const SliceMilliseconds = 20;

// One turn of the event loop, after the messages already queued: a message to ourselves, since
// nested timeouts are held back by several milliseconds each in a browser.
function nextTurn(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

function errorOf(answer: { failure: { number: number; description: string; kind?: string } }): RequestError {
  return { message: `${answer.failure.description} (${answer.failure.number})`, failure: answer.failure };
}

class EngineRequestError extends Error {
  constructor(readonly detail: RequestError) {
    super(detail.message);
  }
}

function valueOf<T>(answer: EngineAnswer<T>): T {
  if (answer.failure) throw new EngineRequestError(errorOf(answer as { failure: { number: number; description: string } }));
  return answer.value as T;
}

// An answer as the module gives it: its number lists may be Float64Array copies, which the
// message moves rather than copies, and the client turns into plain lists.
type Sent<T> = T extends number[]
  ? number[] | Float64Array
  : T extends (infer U)[]
    ? Sent<U>[]
    : T extends object
      ? { [K in keyof T]: Sent<T[K]> }
      : T;

// The calls an object of the module answers itself: the same name, arguments the map's fit, and
// an answer the map's.
type AnsweredBy<Target> = {
  [M in AnsweringMethod]: M extends keyof Target
    ? Target[M] extends (...args: SentArgs<M>) => EngineAnswer<Sent<Answer<M>>>
      ? M
      : never
    : never;
}[AnsweringMethod];
type OnEngine = AnsweredBy<Engine>;
type OnEditor = Exclude<AnsweredBy<ProblemEditor>, OnEngine>;

type Handler<M extends AnsweringMethod> = (
  args: SentArgs<M>,
  progress: (progress: ProgressOf<M>) => void,
) => Promise<Sent<Answer<M>>> | Sent<Answer<M>>;
// Every call the module does not answer as it is has a handler; one it does may have one too.
type Handlers = { [M in Exclude<AnsweringMethod, OnEngine | OnEditor>]: Handler<M> } & {
  [M in OnEngine | OnEditor]?: Handler<M>;
};

// The buffers of the number lists an answer holds, to move with the message.
function buffersOf(value: unknown, found: Transferable[] = []): Transferable[] {
  if (value instanceof Float64Array) found.push(value.buffer);
  else if (Array.isArray(value)) for (const v of value) buffersOf(v, found);
  else if (value !== null && typeof value === 'object') for (const v of Object.values(value)) buffersOf(v, found);
  return found;
}

// Work in slices until its result comes (or nothing, when it was cancelled between two slices),
// with its progress told after each slice and the message queue heard between them.
async function inSlices<S, R>(
  slice: () => S,
  result: (s: S) => R | null,
  running: () => boolean,
  tell: (s: S) => void,
): Promise<R | null> {
  for (;;) {
    const s = slice();
    const done = result(s);
    if (done !== null) return done;
    tell(s);
    await nextTurn();
    if (!running()) return null;
  }
}

// Serves one engine over the message end (the worker's own scope, or a port in the tests).
export function serveEngine(end: { postMessage(message: unknown, transfer?: Transferable[]): void; addEventListener(type: 'message', listener: (event: MessageEvent) => void): void }, module: Promise<EngineModule>): void {
  let engine: Engine | undefined;
  const ready = module.then((m) => {
    engine = new m.Engine();
    return engine;
  });
  // The problem editor beside the session: it keeps no problem of its own.
  const editorReady = module.then((m) => new m.ProblemEditor());
  const capacityReady = module.then((m) => new m.Capacity());
  const generalisationReady = module.then((m) => new m.Generalisation());
  let training = false;
  let curving = false;
  let capacityRunning = false;
  let generalising = false;

  const send = (reply: Reply, transfer: Transferable[] = []) => end.postMessage(reply, transfer);

  // As on the desktop: the memory a run trains stays while it runs.
  function notWhileTraining(): void {
    if (training) throw new EngineRequestError({ message: 'A run is under way.' });
  }

  const handlers: Handlers = {
    load: async ([fileName, text]) => {
      notWhileTraining();
      return valueOf((await ready).load(fileName, text));
    },
    reset: async () => {
      notWhileTraining();
      return valueOf((await ready).reset());
    },
    trainOnAnotherFile: async ([fileName, text, label]) => {
      notWhileTraining();
      return valueOf((await ready).trainOnAnotherFile(fileName, text, label));
    },
    train: async ([entry, continued], progress) => {
      const e = await ready;
      notWhileTraining();
      const refused = valueOf(e.start(entry, continued));
      if (refused !== null) {
        if (refused.kind === 'failure') {
          // As the training screen: settings it cannot take end the run before its first epoch.
          const counts = refused as unknown as { epochCount: number; totalSse: number };
          return { reason: 'failure', failure: refused.failure, epochCount: counts.epochCount, totalSse: counts.totalSse };
        }
        throw new EngineRequestError({ message: 'The settings were refused.', verdict: refused });
      }
      training = true;
      try {
        for (;;) {
          const slice = valueOf(e.slice(SliceMilliseconds));
          if (slice.points.length > 0) progress(slice.points);
          if (slice.end) return slice.end;
          await nextTurn();
        }
      } finally {
        training = false;
      }
    },
    // The degradation curve in slices, as a run: Cancel (cancelCurve between two slices) ends it.
    curve: async ([request], progress) => {
      const e = await ready;
      if (curving) throw new EngineRequestError({ message: 'A curve is under way.' });
      const refused = valueOf(e.startCurve(request));
      if (refused !== null) return refused;
      curving = true;
      try {
        const points = await inSlices(() => valueOf(e.curveSlice(SliceMilliseconds)), (s) => s.points, () => e.curveRunning(), (s) =>
          progress({ done: s.done, total: s.total }),
        );
        return points === null ? { kind: 'cancelled' } : { kind: 'done', points };
      } finally {
        curving = false;
      }
    },
    // The capacity run in slices, as the curve: Cancel (cancelCapacity between two slices) ends it.
    capacity: async ([request], progress) => {
      const c = await capacityReady;
      if (capacityRunning) throw new EngineRequestError({ message: 'A capacity run is under way.' });
      const refused = valueOf(c.start(request));
      if (refused !== null) return refused;
      capacityRunning = true;
      try {
        const curve = await inSlices(() => valueOf(c.slice(SliceMilliseconds)), (s) => s.curve, () => c.running(), (s) =>
          progress({ done: s.done, total: s.total, unit: s.unit }),
        );
        return curve === null ? { kind: 'cancelled' } : { kind: 'done', curve };
      } finally {
        capacityRunning = false;
      }
    },
    capacityCsv: async () => valueOf((await capacityReady).csv()),
    capacityLanguage: async ([texts]) => valueOf((await capacityReady).setLanguage(texts)),
    capacityRate: async ([request]) => valueOf((await capacityReady).rate(request)),
    // The generalisation curve in slices, as the capacity run.
    generalisation: async ([request], progress) => {
      const g = await generalisationReady;
      if (generalising) throw new EngineRequestError({ message: 'A generalisation curve is under way.' });
      const refused = valueOf(g.start(request));
      if (refused !== null) return refused;
      generalising = true;
      try {
        const points = await inSlices(() => valueOf(g.slice(SliceMilliseconds)), (s) => s.points, () => g.running(), (s) =>
          progress({ done: s.done, total: s.total }),
        );
        return points === null ? { kind: 'cancelled' } : { kind: 'done', points };
      } finally {
        generalising = false;
      }
    },
    generalisationCsv: async () => valueOf((await generalisationReady).csv()),
    generalisationLanguage: async ([texts]) => valueOf((await generalisationReady).setLanguage(texts)),
    editorLanguage: async ([texts]) => valueOf((await editorReady).setLanguage(texts)),
    edit: async ([problem, [operation, ...rest]]) => valueOf((await editorReady).edit(operation, problem, rest)),
    openProblem: async ([text]) => valueOf((await editorReady).open(text)),
  };

  const signals: Record<SignalMethod, () => void> = {
    stop: () => engine?.stop(),
    cancelCurve: () => engine?.cancelCurve(),
    cancelCapacity: () => void capacityReady.then((c) => c.cancel()),
    cancelGeneralisation: () => void generalisationReady.then((g) => g.cancel()),
  };

  async function answer(request: Extract<Request, { id: number }>): Promise<unknown> {
    const method = request.method;
    const progress = (p: unknown) => send({ id: request.id, kind: 'progress', progress: p });
    const handler = (handlers as Record<string, Handler<typeof method> | undefined>)[method];
    if (handler) return handler(request.args as never, progress as never);
    const e = await ready;
    const editor = await editorReady;
    const target = (method in e ? e : method in editor ? editor : null) as Record<string, (...args: unknown[]) => EngineAnswer<unknown>> | null;
    if (!target) throw new EngineRequestError({ message: `No such request: ${String(method)}` });
    return valueOf(target[method](...(request.args as unknown[])));
  }

  end.addEventListener('message', (event: MessageEvent) => {
    const request = event.data as Request;
    if (request.id === undefined) {
      signals[request.method]?.();
      return;
    }
    answer(request).then(
      (value) => send({ id: request.id, kind: 'answer', value }, buffersOf(value)),
      (error: unknown) =>
        send({
          id: request.id,
          kind: 'error',
          error: error instanceof EngineRequestError ? error.detail : { message: String(error) },
        }),
    );
  });
}
