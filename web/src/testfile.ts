// Another file beside the loaded one, as the desktop's probe, exploring screen and post-training
// menu take it: a test file recalled with the trained weights (the probe's text blocks, the
// exploring part's cues, the batch mode's --test-csv), and "Train On Another File, Keeping The
// Weights" with the SSE of the file before drawn as it is forgotten (the batch mode's --then-csv).
// The engine reads the files, recalls, trains and writes the CSVs; this part passes the student's
// files on and words the answers.

import { download } from './download';
import { type EngineClient, MaxKeptRuns, type NumberMarks, type OtherFileResult, type ProblemInfo, type TestRecall } from './engine/api';
import { refusalWords } from './explore-wording';
import { tr } from './i18n';
import { plainInteger, readNumber } from './numbers';
import { patternNumberRefusal, requestFailureText, testProbeBlock, untrainedRefusal } from './wording';
import { showText } from './said';

export interface TestFilePage {
  engine: EngineClient;
  marks: () => NumberMarks;
  language: () => Parameters<typeof readNumber>[1];
  problem: () => ProblemInfo | null;
  running: () => boolean;
  trained: () => boolean;
  // The exploring part asks the engine again: its cues come from another file now.
  exploreChanged: () => void;
  // The later file's patterns are loaded, the weights kept: the page shows the problem as it now
  // stands and continues training with its settings.
  continueOn: (problem: ProblemInfo) => void;
  // The kept runs changed in the engine (the line of the file forgotten).
  keptChanged: () => void;
}

export interface TestFileControls {
  active(): boolean; // the probe presents test patterns
  present(patternText: string): Promise<void>;
  problemChanged(problem: ProblemInfo): void;
  runControls(): void;
  runEnded(): void;
  translate(): void;
  // The engine words in the language just given: the loader's sentence on show is said again.
  engineLanguage(): void;
}

const byId = <T extends HTMLElement = HTMLElement>(id: string): T => {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element #${id}`);
  return element as T;
};

interface TestFile {
  name: string;
  patterns: number;
  inputs: number;
  outputs: number;
}

// Why a file was not taken, in the desktop's words; name is the file's as the student gave it.
export function otherFileWords(result: Extract<OtherFileResult, { ok: false }>, name: string, loaderSentence?: string): string {
  if (result.error) return loaderSentence ?? result.error.sentence;
  if (result.sizes) {
    const s = result.sizes;
    return tr(
      'TestFile',
      "%1 has %2 input and %3 output units, the memory %4 input and %5 output units: only a file of the memory's sizes can be recalled or trained on with its weights.",
      name,
      plainInteger(s.inputs),
      plainInteger(s.outputs),
      plainInteger(s.memoryInputs),
      plainInteger(s.memoryOutputs),
    );
  }
  return result.refusal ? refusalWords(result.refusal) : '';
}

// A pattern number as the probe takes it: the nearest whole number, halves to the even one.
function roundHalfEven(v: number): number {
  const below = Math.floor(v);
  const fraction = v - below;
  if (fraction !== 0.5) return Math.round(v);
  return below % 2 === 0 ? below : below + 1;
}

export function mountTestFile(page: TestFilePage): TestFileControls {
  const { engine } = page;
  let test: TestFile | null = null;
  let stagesReady = false;
  // While the memory trains on a later file, the chart's line of the file before grows.
  let following = 0;
  // Messages kept as the words that make them, said again in another language.
  const messages = new Map<string, () => string>();
  // The loader's sentence on show, as the engine last worded it.
  let loaderSentence = '';

  function say(id: string, words: (() => string) | null): void {
    const element = byId(id);
    if (words) {
      messages.set(id, words);
      element.textContent = words();
    } else messages.delete(id);
    element.hidden = words === null;
  }

  function showSource(): void {
    const P = (text: string, ...args: (string | number)[]): string => tr('ProbeNetwork', text, ...args);
    // A live region: said when the file the patterns come from changes, not on every new problem.
    showText(byId('tf-source'), test
      ? P('Patterns of the test file %1 (%2 patterns), recalled with the trained weights; the training file and the memory stay as they are.', test.name, test.patterns)
      : P('Patterns of the training file.'));
    const problem = page.problem();
    const pattern = byId<HTMLInputElement>('pattern');
    pattern.max = String(Math.max(1, test ? test.patterns : (problem?.patterns ?? 1)));
    runControls();
  }

  function runControls(): void {
    const busy = page.running();
    const ready = !busy && page.problem() !== null;
    for (const id of ['tf-open', 'tf-x-open']) byId<HTMLButtonElement>(id).disabled = !ready;
    for (const id of ['tf-back', 'tf-x-back']) byId<HTMLButtonElement>(id).disabled = busy || test === null;
    byId<HTMLButtonElement>('tf-save').disabled = busy || test === null || !page.trained();
    byId<HTMLButtonElement>('then-open').disabled = busy || !page.trained();
    byId<HTMLButtonElement>('then-save').disabled = busy || !stagesReady;
  }

  async function useTestFile(file: File, messageId: string): Promise<void> {
    if (page.running()) return;
    try {
      const result = await engine.useTestFile(file.name, await file.text());
      if (!result.ok) {
        loaderSentence = result.error?.sentence ?? '';
        say(messageId, () => otherFileWords(result, file.name, loaderSentence));
        return;
      }
      const problem = page.problem()!;
      test = { name: result.file.name, patterns: result.file.patterns, inputs: problem.inputs, outputs: problem.outputs };
      fileChanged();
    } catch (e) {
      say(messageId, () => requestFailureText(e));
    }
  }

  // The probe and the exploring part start again at the first pattern of the file now in use.
  function fileChanged(): void {
    say('tf-message', null);
    say('tf-x-message', null);
    byId<HTMLInputElement>('pattern').value = '1';
    byId<HTMLInputElement>('x-pattern').value = '1';
    showSource();
    page.exploreChanged();
  }

  async function useTrainingFile(): Promise<void> {
    try {
      await engine.useTrainingFile();
    } catch (e) {
      say('tf-message', () => requestFailureText(e));
      return;
    }
    test = null;
    fileChanged();
  }

  async function present(patternText: string): Promise<void> {
    if (!test) return;
    const n = readNumber(patternText, page.language());
    const p = n === null ? NaN : roundHalfEven(n);
    const patterns = test.patterns;
    if (!(p >= 1 && p <= patterns)) {
      say('probe-message', () => patternNumberRefusal(patterns));
      return;
    }
    if (!page.trained()) {
      const name = page.problem()?.fileName ?? '';
      say('probe-message', () => untrainedRefusal(name));
      return;
    }
    say('probe-message', null);
    try {
      const recall = await engine.recallTest(p);
      const box = byId<HTMLTextAreaElement>('probe-text');
      box.value = testProbeBlock(patternText, test.name, recall, page.marks()) + box.value;
    } catch (e) {
      say('probe-message', () => requestFailureText(e));
    }
  }

  async function saveTestCsv(): Promise<void> {
    if (!test) return;
    try {
      const csv = await engine.testCsv();
      if (typeof csv !== 'string') {
        say('tf-message', () => refusalWords(csv));
        return;
      }
      say('tf-message', null);
      download(`${test.name.replace(/\.[^.]*$/, '')}-test.csv`, new Blob([csv], { type: 'text/csv' }));
    } catch (e) {
      say('tf-message', () => requestFailureText(e));
    }
  }

  async function trainOn(file: File): Promise<void> {
    const problem = page.problem();
    if (!problem || page.running() || !page.trained()) return;
    const label = tr('PlotSSEdata', 'SSE of the final weights on %1', problem.fileName);
    try {
      const result = await engine.trainOnAnotherFile(file.name, await file.text(), label);
      if (!result.ok) {
        loaderSentence = result.error?.sentence ?? '';
        say('then-message', () => otherFileWords(result, file.name, loaderSentence));
        return;
      }
      const earlier = problem.fileName;
      if (result.forgettingKept) say('then-message', null);
      else
        say('then-message', () =>
          tr(
            'TestDAM',
            'The chart keeps at most %1 runs: the SSE of the final weights on %2 is not drawn while it is forgotten. Remove a kept run on the chart screen to make room.',
            MaxKeptRuns,
            earlier,
          ),
        );
      page.keptChanged();
      if (result.problem) page.continueOn(result.problem);
      window.clearInterval(following);
      if (result.forgettingKept)
        following = window.setInterval(() => {
          if (page.running()) page.keptChanged();
        }, 400);
    } catch (e) {
      say('then-message', () => requestFailureText(e));
    }
  }

  async function saveStages(): Promise<void> {
    try {
      const csv = await engine.stagesCsv();
      if (csv === null) return;
      say('then-message', null);
      const base = (page.problem()?.fileName ?? 'mnemra').replace(/\.[^.]*$/, '');
      download(`${base}-stages.csv`, new Blob([csv], { type: 'text/csv' }));
    } catch (e) {
      say('then-message', () => requestFailureText(e));
    }
  }

  // A button that opens the file picker beside it, and a box that takes a dropped file.
  function filePicker(buttonId: string, inputId: string, dropId: string, take: (file: File) => void): void {
    const chooser = byId<HTMLInputElement>(inputId);
    byId(buttonId).addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
      const file = chooser.files?.[0];
      if (file) take(file);
      chooser.value = '';
    });
    const box = byId(dropId);
    box.addEventListener('dragover', (e) => {
      e.preventDefault();
      e.stopPropagation();
      box.classList.add('dropping');
    });
    box.addEventListener('dragleave', () => box.classList.remove('dropping'));
    box.addEventListener('drop', (e) => {
      e.preventDefault();
      e.stopPropagation();
      box.classList.remove('dropping');
      const file = e.dataTransfer?.files?.[0];
      if (file && !byId<HTMLButtonElement>(buttonId).disabled) take(file);
    });
  }

  filePicker('tf-open', 'tf-file', 'tf-probe', (file) => void useTestFile(file, 'tf-message'));
  filePicker('tf-x-open', 'tf-x-file', 'tf-explore', (file) => void useTestFile(file, 'tf-x-message'));
  filePicker('then-open', 'then-file', 'then', (file) => void trainOn(file));
  byId('tf-back').addEventListener('click', () => void useTrainingFile());
  byId('tf-x-back').addEventListener('click', () => void useTrainingFile());
  byId('tf-save').addEventListener('click', () => void saveTestCsv());
  byId('then-save').addEventListener('click', () => void saveStages());
  showSource();

  return {
    active: () => test !== null,
    present,
    problemChanged(problem: ProblemInfo): void {
      // A problem of other sizes leaves the test file nothing to be recalled with.
      if (test && (test.inputs !== problem.inputs || test.outputs !== problem.outputs)) {
        test = null;
        void engine.useTrainingFile().catch(() => undefined);
      }
      // A new problem is a new network: no file was trained on after another.
      stagesReady = false;
      say('then-message', null);
      showSource();
    },
    runControls,
    runEnded(): void {
      if (following) {
        window.clearInterval(following);
        following = 0;
        page.keptChanged();
      }
      void engine.stagesCsv().then(
        (csv) => {
          stagesReady = csv !== null;
          runControls();
        },
        () => undefined,
      );
      runControls();
    },
    translate(): void {
      showSource();
      for (const [id, words] of messages) byId(id).textContent = words();
    },
    engineLanguage(): void {
      if (!loaderSentence) return;
      void engine.otherFileSentence().then((sentence) => {
        if (sentence === null) return;
        loaderSentence = sentence;
        for (const [id, words] of messages) byId(id).textContent = words();
      }, () => undefined);
    },
  };
}
