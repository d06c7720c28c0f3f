// The engine's side of the messages: answers the client's requests from one engine session and
// trains in slices. Between two slices the worker goes back to its message queue, so that Stop
// (and a look at the weights or the history) is heard while a run goes on; a slice is about a
// display frame of epochs, as on the desktop.

import type { Engine, EngineAnswer, EngineModule } from '../../engine/mnemra-engine.mjs';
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

function errorOf(answer: { failure: { number: number; description: string } }): RequestError {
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

// Serves one engine over the message end (the worker's own scope, or a port in the tests).
export function serveEngine(end: { postMessage(message: unknown, transfer?: Transferable[]): void; addEventListener(type: 'message', listener: (event: MessageEvent) => void): void }, module: Promise<EngineModule>): void {
  let engine: Engine | undefined;
  const ready = module.then((m) => {
    engine = new m.Engine();
    return engine;
  });
  let training = false;
  // The problem editor beside the session: it keeps no problem of its own.
  const editorReady = module.then((m) => new m.ProblemEditor());

  const send = (reply: Reply, transfer: Transferable[] = []) => end.postMessage(reply, transfer);

  async function train(id: number, entry: unknown, continued: unknown): Promise<unknown> {
    const e = await ready;
    if (training) throw new EngineRequestError({ message: 'A run is under way.' });
    const refused = valueOf(e.start(entry as never, Boolean(continued)));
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
        if (slice.points.length > 0) send({ id, kind: 'points', points: slice.points });
        if (slice.end) return slice.end;
        await nextTurn();
      }
    } finally {
      training = false;
    }
  }

  // The degradation curve in slices, as a run: Cancel (cancelCurve between two slices) ends it.
  let curving = false;
  async function curve(id: number, request: unknown): Promise<unknown> {
    const e = await ready;
    if (curving) throw new EngineRequestError({ message: 'A curve is under way.' });
    const refused = valueOf(e.startCurve(request as never));
    if (refused !== null) return refused;
    curving = true;
    try {
      for (;;) {
        const slice = valueOf(e.curveSlice(SliceMilliseconds));
        if (slice.points) return { kind: 'done', points: slice.points };
        send({ id, kind: 'progress', progress: { done: slice.done, total: slice.total } });
        await nextTurn();
        if (!e.curveRunning()) return { kind: 'cancelled' };
      }
    } finally {
      curving = false;
    }
  }

  // The capacity run in slices, as the curve: Cancel (cancelCapacity between two slices) ends it.
  const capacityReady = module.then((m) => new m.Capacity());
  let capacityRunning = false;
  async function capacity(id: number, request: unknown): Promise<unknown> {
    const c = await capacityReady;
    if (capacityRunning) throw new EngineRequestError({ message: 'A capacity run is under way.' });
    const refused = valueOf(c.start(request as never));
    if (refused !== null) return refused;
    capacityRunning = true;
    try {
      for (;;) {
        const slice = valueOf(c.slice(SliceMilliseconds));
        if (slice.curve) return { kind: 'done', curve: slice.curve };
        send({ id, kind: 'progress', progress: { done: slice.done, total: slice.total, unit: slice.unit } });
        await nextTurn();
        if (!c.running()) return { kind: 'cancelled' };
      }
    } finally {
      capacityRunning = false;
    }
  }

  async function answer(request: Extract<Request, { id: number }>): Promise<[unknown, Transferable[]]> {
    const e = await ready;
    const [a, b] = request.args;
    switch (request.method) {
      case 'load':
        // As on the desktop: the memory a run trains stays while it runs.
        if (training) throw new EngineRequestError({ message: 'A run is under way.' });
        // A file's bytes go to the loader as they are; only an example comes as text.
        return [valueOf(e.load(String(a), b instanceof Uint8Array ? b : String(b))), []];
      case 'check':
        return [valueOf(e.check(a as never, Boolean(b))), []];
      case 'train':
        return [await train(request.id, a, b), []];
      case 'reset':
        if (training) throw new EngineRequestError({ message: 'A run is under way.' });
        return [valueOf(e.reset()), []];
      case 'history':
        return [valueOf(e.history()), []];
      case 'probe': {
        const p = valueOf(e.probe(Number(a)));
        return [p, [p.input.buffer, p.response.buffer, p.desired.buffer, p.error.buffer]];
      }
      case 'weights': {
        const w = valueOf(e.weights());
        return [w, [w.connections.buffer, w.lastChange.buffer]];
      }
      case 'report':
        return [valueOf(e.report(a as never)), []];
      case 'sseCsv':
        return [valueOf(e.sseCsv()), []];
      case 'explore':
        return [valueOf(e.explore()), []];
      case 'drawCue': {
        const [, , amount, seed, newDraw] = request.args;
        return [valueOf(e.drawCue(Number(a), String(b), typeof amount === 'number' ? amount : null, String(seed), Boolean(newDraw))), []];
      }
      case 'cycleCue':
        return [valueOf(e.cycleCue(Number(a), Number(b))), []];
      case 'damageWeights': {
        const seed = request.args[2];
        return [valueOf(e.damageWeights(String(a), typeof b === 'number' ? b : null, String(seed))), []];
      }
      case 'removeInputUnits':
        return [valueOf(e.removeInputUnits(String(a))), []];
      case 'restoreWeights':
        return [valueOf(e.restoreWeights()), []];
      case 'curve':
        return [await curve(request.id, a), []];
      case 'curveCsv':
        return [valueOf(e.curveCsv()), []];
      case 'keepRun':
        return [valueOf(e.keepRun(String(a), b as never, request.args[2] as never)), []];
      case 'currentRunLabel':
        return [valueOf(e.currentRunLabel(a as never, b as never)), []];
      case 'keptRuns':
        return [valueOf(e.keptRuns()), []];
      case 'removeKeptRun':
        return [valueOf(e.removeKeptRun(Number(a))), []];
      case 'keptRunsCsv':
        return [valueOf(e.keptRunsCsv(a as never, b as never)), []];
      case 'setLanguage':
        return [valueOf(e.setLanguage(a as never)), []];
      case 'useTestFile':
        return [valueOf(e.useTestFile(String(a), String(b))), []];
      case 'useTrainingFile':
        return [valueOf(e.useTrainingFile()), []];
      case 'recallTest':
        return [valueOf(e.recallTest(Number(a))), []];
      case 'testCsv':
        return [valueOf(e.testCsv()), []];
      case 'trainOnAnotherFile':
        if (training) throw new EngineRequestError({ message: 'A run is under way.' });
        return [valueOf(e.trainOnAnotherFile(String(a), String(b), String(request.args[2]))), []];
      case 'stagesCsv':
        return [valueOf(e.stagesCsv()), []];
      case 'otherFileSentence':
        return [valueOf(e.otherFileSentence()), []];
      case 'historyLimitNote':
        return [valueOf(e.historyLimitNote(String(a))), []];
      case 'editorLanguage':
        return [valueOf((await editorReady).setLanguage(a as never)), []];
      case 'newProblem':
        return [valueOf((await editorReady).newProblem()), []];
      case 'edit': {
        const [operation, ...rest] = b as unknown[];
        return [valueOf((await editorReady).edit(String(operation), a as never, rest)), []];
      }
      case 'generate':
        return [valueOf((await editorReady).generate(a as never)), []];
      case 'analyse':
        return [valueOf((await editorReady).analyse(a as never, b as never)), []];
      case 'netText':
        return [valueOf((await editorReady).netText(a as never)), []];
      case 'openProblem':
        return [valueOf((await editorReady).open(a instanceof Uint8Array ? a : String(a))), []];
      case 'capacity':
        return [await capacity(request.id, a), []];
      case 'capacityCsv':
        return [valueOf((await capacityReady).csv()), []];
      case 'capacityLanguage':
        return [valueOf((await capacityReady).setLanguage(a as never)), []];
      case 'capacityRate':
        return [valueOf((await capacityReady).rate(a as never)), []];
    }
    throw new EngineRequestError({ message: `No such request: ${String((request as { method: unknown }).method)}` });
  }

  end.addEventListener('message', (event: MessageEvent) => {
    const request = event.data as Request;
    if (request.method === 'stop') {
      engine?.stop();
      return;
    }
    if (request.method === 'cancelCurve') {
      engine?.cancelCurve();
      return;
    }
    if (request.method === 'cancelCapacity') {
      void capacityReady.then((c) => c.cancel());
      return;
    }
    answer(request).then(
      ([value, transfer]) => send({ id: request.id, kind: 'answer', value }, transfer),
      (error: unknown) =>
        send({
          id: request.id,
          kind: 'error',
          error: error instanceof EngineRequestError ? error.detail : { message: String(error) },
        }),
    );
  });
}
