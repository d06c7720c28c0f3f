// A stand-in engine for working on the page before the real one is built in: it answers every
// request with the right shapes and made-up numbers (an SSE that halves, weights from a formula).
// Its numbers mean nothing; a page built with it says so on its face ("--fake" builds only). A call
// it has no stand-in for answers that the stand-in cannot (a signal does nothing), so that a call
// added to the map needs nothing here.

import type {
  EngineClient,
  ExploreRefusal,
  KeptRunValue,
  LoadResult,
  ProbeAnswer,
  ReportRequest,
  RunEnd,
  SettingsEntry,
  SettingsVerdict,
  SsePoint,
  WeightsAnswer,
  WordedAgain,
  EditAnswer,
  EditorAnalysis,
  EditorProblem,
  GenerateAnswer,
} from '../engine/api';
import { Signals } from '../engine/calls';

export function openFakeEngine(): EngineClient {
  const calls = standIns();
  return new Proxy(calls, {
    get(target, name, receiver) {
      if (typeof name !== 'string' || name === 'then' || name in target) return Reflect.get(target, name, receiver);
      if (name in Signals) return () => undefined;
      return async () => {
        throw new Error(`FAKE ENGINE: no ${name}.`);
      };
    },
  }) as EngineClient;
}

function standIns(): Partial<EngineClient> {
  let inputs = 0;
  let outputs = 0;
  let patterns = 0;
  const keptRuns: KeptRunValue[] = [];
  let values: number[] = [];
  let fileName = '';
  let epoch = 0;
  let history: SsePoint[] = [];
  let stopAsked = false;
  let lastChange: number[] = [];
  const sseAt = (e: number): number => 4 / (1 + e);

  return {
    async load(name: string, content: string | Uint8Array): Promise<LoadResult> {
      const text = typeof content === 'string' ? content : new TextDecoder().decode(content);
      const numbers = text.trim().split(/[\s,]+/).map(Number);
      if (numbers.length < 4 || numbers.some((n) => Number.isNaN(n)))
        return {
          ok: false,
          error: { kind: 'fake', line: 1, numbers: [], names: [], sentence: `The training file "${name}" could not be loaded: the file (line 1, column 1) is not a number: ${text.slice(0, 10)}.` },
        };
      [outputs, , inputs, patterns] = numbers;
      values = numbers.slice(4);
      fileName = name;
      epoch = 0;
      history = [];
      lastChange = [];
      return { ok: true, problem: { fileName: name, inputs, outputs, patterns } };
    },
    async check(entry: SettingsEntry): Promise<SettingsVerdict> {
      for (const box of [entry.maxEpochs, entry.rate, entry.printInterval])
        if (box.number === null) return { kind: 'failure', failure: { number: 13, description: 'Type mismatch' } };
      if (entry.useMaxEpochs && !((entry.maxEpochs.number ?? 0) > 0))
        return { kind: 'warning', refusal: 'MaxEpochs', given: entry.maxEpochs.number ?? 0, safeValue: 1 };
      if (!entry.useMaxEpochs && !entry.useMinSse) return { kind: 'warning', refusal: 'StopRules', given: 0, safeValue: 0 };
      if ((entry.rate.number ?? 0) < 0) return { kind: 'warning', refusal: 'Rate', given: entry.rate.number ?? 0, safeValue: 0.1 };
      return { kind: 'accepted' };
    },
    async train(entry: SettingsEntry, continued: boolean, onPoints: (p: SsePoint[]) => void): Promise<RunEnd> {
      if (!continued) {
        epoch = 0;
        history = [{ epoch: 0, sse: sseAt(0) }];
        onPoints(history.slice());
      }
      stopAsked = false;
      const last = epoch + Math.round(entry.maxEpochs.number ?? 100);
      const every = Math.max(1, Math.round(entry.printInterval.number ?? 10));
      while (epoch < last) {
        if (stopAsked) return { reason: 'stopped', epochCount: epoch, totalSse: sseAt(epoch) };
        const fresh: SsePoint[] = [];
        for (let k = 0; k < 50 && epoch < last; ++k) {
          epoch += 1;
          if (epoch % every === 0) fresh.push({ epoch, sse: sseAt(epoch) });
        }
        history.push(...fresh);
        if (fresh.length) onPoints(fresh);
        lastChange = Array.from({ length: inputs * outputs }, (_, i) => ((i % 3) - 1) * 0.01);
        await new Promise((r) => setTimeout(r, 30));
      }
      return { reason: 'maxEpochs', epochCount: epoch, totalSse: sseAt(epoch) };
    },
    stop(): void {
      stopAsked = true;
    },
    async reset(): Promise<null> {
      epoch = 0;
      history = [];
      lastChange = [];
      return null;
    },
    async history(): Promise<SsePoint[]> {
      return history.slice();
    },
    async probe(pattern: number): Promise<ProbeAnswer> {
      const row = (pattern - 1) * (inputs + outputs);
      const input = values.slice(row, row + inputs);
      const desired = values.slice(row + inputs, row + inputs + outputs);
      const response = desired.map((d) => d * 0.9);
      return { input, response, desired, error: desired.map((d, k) => d - response[k]) };
    },
    async weights(): Promise<WeightsAnswer> {
      const connections = Array.from({ length: inputs * outputs }, (_, i) => Math.sin(i + 1) * (epoch > 0 ? 1 : 0));
      return { inputs, outputs, connections, lastChange: epoch > 0 ? lastChange : [] };
    },
    async leastSquaresWeights() {
      return { inputs, outputs, connections: Array.from({ length: inputs * outputs }, () => 0), distance: 0, sse: 0 };
    },
    async report(request: ReportRequest): Promise<string> {
      return `FAKE ENGINE: no real report.\r\r\n${request.phrases.title}\r\r\n${request.phrases.trainingFile}${fileName}\r\r\n`;
    },
    async sseCsv(): Promise<string> {
      return `epoch,sse\n${history.map((p) => `${p.epoch},${p.sse}`).join('\n')}\n`;
    },
    // Exploring needs the real engine: the stand-in answers as with no trained network.
    explore: async () => notExplored(),
    drawCue: async () => notExplored(),
    cycleCue: async () => notExplored(),
    damageWeights: async () => notExplored(),
    removeInputUnits: async () => notExplored(),
    restoreWeights: async () => notExplored(),
    exploreWeights: async () => notExplored(),
    curve: async () => notExplored(),
    curveCsv: async () => notExplored(),
    async currentRunLabel(): Promise<string> {
      return `FAKE ${keptRuns.length + 1}`;
    },
    async keepRun(label: string): Promise<{ kept: boolean; runs: KeptRunValue[] }> {
      const kept = history.length > 0 && keptRuns.length < 8;
      if (kept) keptRuns.push({ label: label.trim() || `FAKE ${keptRuns.length + 1}`, points: history.slice() });
      return { kept, runs: keptRuns.slice() };
    },
    async keptRuns(): Promise<KeptRunValue[]> {
      return keptRuns.slice();
    },
    async removeKeptRun(index: number): Promise<KeptRunValue[]> {
      keptRuns.splice(index, 1);
      return keptRuns.slice();
    },
    async keptRunsCsv(): Promise<string> {
      return 'FAKE ENGINE: no real CSV.\n';
    },
    async setLanguage(): Promise<WordedAgain> {
      return { load: null, settings: null };
    },
    // Another file beside the loaded one: the stand-in reads none.
    useTestFile: async () => ({ ok: false, refusal: notExplored() }),
    useTrainingFile: async () => null,
    testCsv: async () => notExplored(),
    trainOnAnotherFile: async () => ({ ok: false, refusal: notExplored() }),
    stagesCsv: async () => null,
    otherFileSentence: async () => null,
    // The editor: a problem of zeros that no edit changes, and nothing generated.
    editorLanguage: async () => null,
    async newProblem(): Promise<EditorProblem> {
      return { inputs: 4, outputs: 4, secondHeaderValue: 0, patterns: 1, values: new Array(8).fill(0) };
    },
    async edit(problem: EditorProblem): Promise<EditAnswer> {
      return { kind: 'problem', problem };
    },
    async generate(): Promise<GenerateAnswer> {
      return { kind: 'refused', sentence: 'FAKE ENGINE: nothing is generated.' };
    },
    async analyse(): Promise<EditorAnalysis> {
      return { verdict: 'FAKE ENGINE', rank: '', rate: '', spectrum: '', bound: 0, cosines: [] };
    },
    async openProblem(): Promise<EditAnswer> {
      return { kind: 'refused', sentence: 'FAKE ENGINE: nothing is read.' };
    },
    async netText(problem: EditorProblem): Promise<string> {
      return `${problem.outputs},0,${problem.inputs},${problem.patterns}\n`;
    },
    // The capacity run needs the real engine: the stand-in says it is too large.
    capacity: async () => ({ kind: 'refused', refusal: 'tooLarge', count: 0, sentence: '' }),
    capacityCsv: async () => null,
    capacityLanguage: async () => null,
    capacityRate: async () => 0.1,
    // The generalisation curve too: the stand-in says it is too large.
    generalisation: async () => ({ kind: 'refused', refusal: 'tooLarge', sentence: '' }),
    generalisationCsv: async () => null,
    generalisationLanguage: async () => null,
  };

  function notExplored(): ExploreRefusal {
    return { kind: 'refused', refusal: 'untrained', count: 0, fraction: false, sentence: '', trainingFile: fileName };
  }
}
