// The page: reads its controls, asks the engine, words the answers in the student's language and
// draws them. It computes nothing of the memory itself. startPage mounts it; web/src/index.ts is
// the bundle's entry that calls it.

import { download } from './download';
import type { EngineClient, KeptRunValue, LeastSquaresAnswer, ProblemInfo, ReportSections, SettingsEntry, SsePoint, WeightsAnswer } from './engine/api';
import tables from 'mnemra:translations';
import examples from 'mnemra:examples';
import { engineIsFake, openEngine } from 'mnemra:engine';
import { type Language, engineTexts, fillArgs, language, preferredLanguage, setLanguage, setTables, tr } from './i18n';
import {
  MARKS,
  fixedNumber,
  generalNumber,
  plainInteger,
  readBox,
  readNumber,
  reportDate,
  reportTime,
  scientificNumber,
  sixDigits,
  standardNumber,
} from './numbers';
import { DARK, LIGHT, type Shape, barAt, layoutChart, overlayHeight, paintCanvas, toSvg } from './chart';
import { KeptRuns } from './kept-runs';
import { copyLink, openFromAddress, retranslateLinkNotes } from './linking';
import { type HintonLayout, hintonCell, hintonLayout, inputsOf, outputsOf } from './hinton';
import { errorReportText, patternNumberRefusal, probeBlock, requestFailureText } from './wording';
import { mountExplore } from './explore';
import { mountEditor } from './editor';
import type { LinkState } from './link';
import { mountCapacity } from './capacity';
import { mountGeneralisation } from './generalisation';
import { EngineError } from './engine/protocol';
import { mountTestFile } from './testfile';
import { cursorFrame, cursorIndex, movedCursor } from './chart-cursor';
import { HistoryNote } from './history-note';
import { $, input, button } from './dom';
import { chartWidth, measureText, scaledContext, shapesPng } from './canvas';
import { Readout } from './said';

interface StatusLines {
  file: string;
  epochs: number | null;
  sse: number | null;
  change: number | null;
  // The run ended in a failure: the lines stay as its last printout left them, uncoloured, as on
  // the desktop (its total is no total below or above the minimum error).
  failed?: boolean;
}

const SETTINGS = ['rule-hebb', 'rule-delta', 'use-max', 'use-min', 'sweeps', 'print-sweeps', 'rate', 'rate-slider', 'min-error', 'min-error-slider'];

function splitKey(key: string): [string, string] {
  const bar = key.indexOf('|');
  return [key.slice(0, bar), key.slice(bar + 1)];
}

function roundHalfEven(v: number): number {
  const below = Math.floor(v);
  const fraction = v - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return below % 2 === 0 ? below : below + 1;
}

function dark(): boolean {
  return window.matchMedia('(prefers-color-scheme: dark)').matches;
}

// Everything the page holds between two events. The parts it mounts (the exploring part, the
// editor, the capacity run, the test file, the kept runs) keep their own.
interface PageState {
  problem: ProblemInfo | null;
  // The loaded problem's file as read, for the capacity run's own patterns.
  problemText: string | Uint8Array;
  // The training file last loaded, for the editor's "Edit This Problem...".
  loadedFile: { fileName: string; text: string | Uint8Array } | null;
  // The example on show, and the link's parts of the generator that made the loaded problem
  // when the editor handed it over: what Copy Link names.
  exampleShown: string;
  generatorShown: LinkState | undefined;
  running: boolean;
  trained: boolean; // a run has ended since the problem was loaded or the network reset
  // The network went on from the weights another file left (Train On Another File, Keeping The
  // Weights) rather than from zero weights.
  onAnotherFile: boolean;
  history: SsePoint[];
  status: StatusLines;
  drawPending: boolean;
  drawnAt: number; // when the status and the chart were last drawn, by the frames' clock
  runProgress: number | null; // the epochs the run under way has made, for its progress bar
  shownChart: Shape[];
  // The printout the chart's readout names when the pointer is elsewhere (null: the last one).
  chartCursor: number | null;
  weights: WeightsAnswer | null;
  // The least-squares memory of the loaded patterns, fetched while the view shows it.
  leastSquares: LeastSquaresAnswer | null;
  hinton: HintonLayout | null;
  weightCursor: { row: number; column: number };
  // The language the rate and minimum error boxes were last written in.
  boxesLanguage: Language | null;
  // The messages on show, kept as the words that make them so that a change of language says
  // them again; the warning's title and text apart.
  messages: Map<string, () => string>;
  warning: (() => [string, string]) | null;
  // The last refused load's sentence as the engine worded it, in the language last given to it.
  loadSentence: string;
}

// The least time between two drawings of the status and the chart while a run goes on.
const MillisecondsBetweenDrawingsOfARun = 125;

function emptyStatus(): StatusLines {
  return { file: '', epochs: null, sse: null, change: null };
}

// Mounts the page on the document it was loaded with and opens the engine: nothing happens on
// import, so that the page starts once, when its entry point says so.
export function startPage(): void {
  const state: PageState = {
    problem: null,
    problemText: '',
    loadedFile: null,
    exampleShown: '',
    generatorShown: undefined,
    running: false,
    trained: false,
    onAnotherFile: false,
    history: [],
    status: emptyStatus(),
    drawPending: false,
    drawnAt: -Infinity,
    runProgress: null,
    shownChart: [],
    chartCursor: null,
    weights: null,
    leastSquares: null,
    hinton: null,
    weightCursor: { row: 0, column: 0 },
    boxesLanguage: null,
    messages: new Map(),
    warning: null,
    loadSentence: '',
  };

  setTables(tables);
  const engine: EngineClient = openEngine();
  const explorer = mountExplore(engine, () => state.problem?.fileName ?? '');
  // The problem made is handed to the training as a training file, as the desktop's editor hands
  // over the file it saved.
  const editor = mountEditor(engine, {
    train: async (fileName, text, generator) => {
      if (!(await loadText(fileName, text))) {
        if (state.running) {
          $('problem').scrollIntoView({ block: 'start' });
          button('stop').focus({ preventScroll: true });
        }
        return false;
      }
      state.exampleShown = '';
      $<HTMLSelectElement>('example').value = '';
      state.generatorShown = generator;
      $('training').scrollIntoView({ block: 'start' });
      button('start').focus({ preventScroll: true });
      return true;
    },
    loaded: () => state.loadedFile,
  });

  const capacity = mountCapacity(engine, () => (state.problem ? { ...state.problem, text: state.problemText } : null));
  const generalisation = mountGeneralisation(engine);
  // The readouts under the pointer, said to a screen reader only when a key moves their cursor.
  const chartReadout = new Readout($('chart-point'), $('chart-said'));
  const weightsReadout = new Readout($('weights-readout'), $('weights-said'));

  const marks = () => MARKS[language()];

  // ---------------------------------------------------------------- language

  function translatePage(): void {
    document.documentElement.lang = language();
    for (const element of document.querySelectorAll<HTMLElement>('[data-tr]')) {
      const [context, source] = splitKey(element.dataset.tr!);
      element.textContent = tr(context, source);
    }
    for (const element of document.querySelectorAll<HTMLElement>('[data-tr-label]')) {
      const [context, source] = splitKey(element.dataset.trLabel!);
      element.setAttribute('aria-label', tr(context, source));
    }
    document.title = `Mnemra Razu -- ${tr('Report', 'Distributed Associative Memory Program')}`;
    // A placeholder in the example list: nothing chosen yet.
    const placeholder = $<HTMLSelectElement>('example').options[0];
    if (placeholder) placeholder.textContent = tr('Network1', 'Training files');
    rewriteBoxes();
    sayMessagesAgain();
    showStatus();
    kept?.retranslate();
    retranslateLinkNotes();
    void historyNote.refresh();
    // What was said of the cursors was said in the language before.
    chartReadout.hush();
    weightsReadout.hush();
    drawChart();
    drawWeights();
    explorer.translate();
    testFile.translate();
    editor.translate();
    capacity.translate();
    generalisation.translate();
  }

  // The boxes keep their numbers when the language changes: a box still holding the number it held
  // is written with the new decimal mark.
  function rewriteBoxes(): void {
    const before = state.boxesLanguage;
    state.boxesLanguage = language();
    if (before === null || before === language()) return;
    for (const [id, decimals] of [['rate', 2], ['min-error', 2]] as const) {
      const box = input(id);
      const n = readNumber(box.value, before);
      if (n !== null && Number.isFinite(n)) box.value = n === Math.round(n * 100) / 100 ? fixedNumber(n, decimals, marks()) : generalNumber(n, marks());
    }
  }

  // ---------------------------------------------------------------- the problem

  function setProblem(info: ProblemInfo): void {
    state.problem = info;
    $('info-file').textContent = info.fileName;
    $('info-outputs').textContent = plainInteger(info.outputs);
    $('info-inputs').textContent = plainInteger(info.inputs);
    $('info-patterns').textContent = plainInteger(info.patterns);
    const pattern = input('pattern');
    pattern.max = String(Math.max(1, info.patterns));
    pattern.value = '1';
    state.history = [];
    state.chartCursor = null;
    historyNote.clear();
    state.trained = false;
    state.onAnotherFile = false;
    state.status = emptyStatus();
    $<HTMLTextAreaElement>('probe-text').value = '';
    hide('warning');
    hide('probe-message');
    hide('report-message');
    setRunControls();
    showStatus();
    drawChart();
    void refreshWeights();
    explorer.memoryChanged();
    void kept?.problemChanged();
    testFile.problemChanged(info);
    capacity.problemChanged();
  }

  async function loadText(fileName: string, text: string | Uint8Array): Promise<boolean> {
    if (state.running) {
      // The memory the run trains stays while it runs, as on the desktop: said, not ignored, and
      // Stop at hand.
      show('load-error', () => tr('WebPage', 'A run is under way: stop it before you load another problem.'));
      return false;
    }
    let result;
    try {
      result = await engine.load(fileName, text);
    } catch (e) {
      show('load-error', () => failureText(e));
      return false;
    }
    if (!result.ok) {
      // The previous problem stays, and so does everything shown of it.
      // The engine words the sentence, and words it again when the language changes.
      state.loadSentence = result.error.sentence;
      show('load-error', () => state.loadSentence);
      return false;
    }
    hide('load-error');
    state.loadedFile = { fileName, text };
    state.problemText = text;
    setProblem(result.problem);
    editor.loadedChanged();
    return true;
  }

  async function loadExample(): Promise<void> {
    const select = $<HTMLSelectElement>('example');
    const name = select.value;
    if (!name) return;
    if (await loadText(name, examples[name])) {
      state.exampleShown = name;
      state.generatorShown = undefined;
    } else select.value = state.exampleShown;
  }

  async function loadFile(file: File): Promise<void> {
    // The file's bytes, not a text the browser decoded: a byte that is no UTF-8 (a Latin-1 letter in
    // a value) reaches the loader as it does on the desktop, and its message quotes it alike.
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (await loadText(file.name, bytes)) {
      state.exampleShown = '';
      state.generatorShown = undefined;
      $<HTMLSelectElement>('example').value = '';
    }
  }

  // ---------------------------------------------------------------- training

  function entry(): SettingsEntry {
    const lang = language();
    return {
      rule: input('rule-delta').checked ? 'delta' : 'hebb',
      useMaxEpochs: input('use-max').checked,
      maxEpochs: readBox(input('sweeps').value, lang),
      useMinSse: input('use-min').checked,
      minSse: readBox(input('min-error').value, lang),
      rate: readBox(input('rate').value, lang),
      printInterval: readBox(input('print-sweeps').value, lang),
    };
  }

  function setRunControls(): void {
    for (const id of SETTINGS) input(id).disabled = state.running;
    button('start').disabled = state.running || state.problem === null;
    button('stop').disabled = !state.running;
    button('continue').disabled = state.running || !state.trained;
    button('reset').disabled = state.running || state.problem === null;
    $<HTMLSelectElement>('example').disabled = state.running;
    input('file').disabled = state.running;
    button('open-file').disabled = state.running;
    // The probe answers while a run goes on, on the weights as they stand, as the desktop's does.
    button('present').disabled = state.problem === null;
    button('save-report').disabled = state.running || !state.trained;
    kept?.runControls();
    testFile?.runControls();
    button('save-csv').disabled = state.running || state.history.length === 0;
    button('save-png').disabled = state.history.length === 0;
    button('save-svg').disabled = state.history.length === 0;
  }

  function warn(words: () => [string, string]): void {
    state.warning = words;
    $('warning-title').textContent = words()[0];
    $('warning-text').textContent = words()[1];
    $('warning').hidden = false;
  }

  // Asks the engine's check; words a refusal, writes its safe value back and says whether to run.
  async function checked(settings: SettingsEntry, continued: boolean): Promise<boolean> {
    hide('warning');
    const verdict = await engine.check(settings, continued);
    if (verdict.kind === 'accepted') return true;
    if (verdict.kind === 'failure') {
      const failure = verdict.failure;
      warn(() => ['', errorReportText(failure)]);
      return false;
    }
    const D = (text: string): string => tr('DistMem', text);
    switch (verdict.refusal) {
      case 'MaxEpochs':
        warn(() => [D('Maximum Epochs'), D('Maximum number of training epochs must be greater than zero.')]);
        input('sweeps').value = plainInteger(verdict.safeValue);
        input('sweeps').focus();
        break;
      case 'StopRules':
        warn(() => [D('No stopping method set'), D('At least one box for method of ending training must be checked.')]);
        input('use-max').checked = true;
        input('use-min').checked = true;
        input('use-max').focus();
        break;
      case 'Rate':
        warn(() => [D('Learning Rate'), D('Learning rate cannot be negative')]);
        input('rate').value = fixedNumber(verdict.safeValue, 2, marks());
        input('rate').focus();
        break;
    }
    return false;
  }

  // A status line of a caption and a number, the number kept on one line: a narrow line would
  // otherwise break -8.20E-10 after its minus sign. Only a number longer than its whole box (a
  // diverged run's total, in the desktop's fixed form with 128 digits) breaks, inside the box,
  // instead of running over the next status line. Written only when it changed, as it is every
  // frame of a run.
  function showLine(element: HTMLElement, caption: string, number: string | null): void {
    if (element.textContent === (number === null ? '' : caption + number)) return;
    if (number === null) {
      element.textContent = '';
      return;
    }
    const kept = document.createElement('span');
    kept.className = 'whole-number';
    kept.textContent = number;
    element.replaceChildren(caption, kept);
  }

  function showStatus(): void {
    const D = (text: string): string => tr('DistMem', text);
    const m = marks();
    $('status-file').textContent = state.status.file ? D('Training: ') + state.status.file : '';
    $('status-epochs').textContent = state.status.epochs === null ? '' : D('Epochs: ') + plainInteger(state.status.epochs);
    const sse = $('status-sse');
    showLine(sse, D('Total SSE: '), state.status.sse === null ? null : standardNumber(state.status.sse, m));
    // At the end of a run the total is green below the minimum error, red above it, as on the desktop.
    const minimum = readNumber(input('min-error').value, language());
    const ended = !state.running && !state.status.failed && state.status.sse !== null && minimum !== null;
    sse.classList.toggle('down', ended && state.status.sse! < minimum!);
    sse.classList.toggle('up', ended && !(state.status.sse! < minimum!));
    const change = $('status-change');
    showLine(change, D('Change in SSE: '), state.status.change === null ? null : scientificNumber(state.status.change, m));
    change.classList.toggle('down', state.status.change !== null && state.status.change < 0);
    change.classList.toggle('up', state.status.change !== null && state.status.change >= 0);
  }

  // The status lines, the progress bar and the chart at the next frame; while a run goes on, at
  // most eight times a second. Each drawing costs the main thread (the chart's up to 2000 bars)
  // and the browser's painting milliseconds, which on a two-core machine the worker's run waits
  // for: drawn at every frame they took about as much processor time as the run itself.
  function drawSoon(): void {
    if (state.drawPending) return;
    state.drawPending = true;
    const draw = () =>
      requestAnimationFrame((now) => {
        state.drawPending = false;
        state.drawnAt = now;
        showStatus();
        const progress = $<HTMLProgressElement>('progress');
        if (state.runProgress !== null) progress.value = Math.min(progress.max, state.runProgress);
        drawChart();
      });
    const wait = state.running ? state.drawnAt + MillisecondsBetweenDrawingsOfARun - performance.now() : 0;
    if (wait > 0) window.setTimeout(draw, wait);
    else draw();
  }

  async function run(continued: boolean): Promise<void> {
    if (!state.problem || state.running) return;
    const settings = entry();
    let accepted: boolean;
    try {
      if (!continued) {
        // A new network: the weights are zero before the check, so a refused start leaves them so.
        await engine.reset();
        state.history = [];
        state.chartCursor = null;
        historyNote.clear();
        state.status = { file: state.status.file, epochs: null, sse: null, change: null };
        showStatus();
      }
      accepted = await checked(settings, continued);
    } catch (e) {
      // The run cannot start: said, not left to look as if Start did nothing.
      warn(() => ['', failureText(e)]);
      setRunControls();
      return;
    }
    if (!accepted) {
      if (!continued) {
        state.trained = false;
        drawChart();
        await refreshWeights();
      }
      setRunControls();
      return;
    }
    if (!continued) state.onAnotherFile = false;
    // Start (or Continue) disables itself: the keyboard's focus goes to Stop rather than falling
    // to the page's body, and comes back when the run ends.
    const focusedStart = document.activeElement === button('start') || document.activeElement === button('continue');
    state.running = true;
    setRunControls();
    if (focusedStart) button('stop').focus();
    state.status.file = state.problem.fileName;
    state.status.failed = false;
    const startEpoch = continued ? (state.status.epochs ?? 0) : 0;
    const progress = $<HTMLProgressElement>('progress');
    const epochsToRun = settings.useMaxEpochs && settings.maxEpochs.number !== null ? Math.round(settings.maxEpochs.number) : 0;
    progress.hidden = !(epochsToRun > 0);
    progress.max = Math.max(1, epochsToRun);
    progress.value = 0;
    state.runProgress = 0;
    drawSoon();
    historyNote.running(true);
    let followed = false;
    try {
      const end = await engine.train(settings, continued, (points) => {
        // As the desktop's views, the exploring part follows the run from its first printout: it
        // shows the network as it learns, not the one before.
        if (!followed && points.length > 0) {
          followed = true;
          explorer.memoryChanged();
        }
        for (const p of points) {
          const before = state.history.length > 0 ? state.history[state.history.length - 1].sse : null;
          state.history.push(p);
          state.status.epochs = p.epoch;
          state.status.sse = p.sse;
          state.status.change = before === null ? null : p.sse - before;
        }
        if (points.length) state.runProgress = points[points.length - 1].epoch - startEpoch;
        drawSoon();
      });
      state.status.failed = end.reason === 'failure';
      if (!state.status.failed) {
        state.status.epochs = end.epochCount;
        state.status.sse = end.totalSse;
      }
      const failure = end.failure;
      if (end.reason === 'failure' && failure) warn(() => ['', errorReportText(failure)]);
      state.history = await engine.history();
    } catch (e) {
      warn(() => ['', failureText(e)]);
    } finally {
      const focusedStop = document.activeElement === button('stop');
      state.running = false;
      historyNote.running(false);
      state.trained = true;
      slidersFromBoxes();
      progress.hidden = true;
      state.runProgress = null;
      setRunControls();
      if (focusedStop) button('continue').focus();
      showStatus();
      // The lines change every frame while a run goes on; a screen reader hears them once, at its end.
      $('run-end').textContent = ['status-epochs', 'status-sse', 'status-change'].map((id) => $(id).textContent).filter(Boolean).join('; ');
      drawChart();
      await refreshWeights();
      explorer.memoryChanged();
      await kept?.runChanged();
      testFile.runEnded();
    }
  }

  async function resetNetwork(): Promise<void> {
    if (state.running) return;
    try {
      await engine.reset();
    } catch (e) {
      warn(() => ['', failureText(e)]);
      return;
    }
    state.history = [];
    state.chartCursor = null;
    historyNote.clear();
    state.trained = false;
    state.onAnotherFile = false;
    state.status = emptyStatus();
    hide('warning');
    setRunControls();
    showStatus();
    drawChart();
    await refreshWeights();
    explorer.memoryChanged();
    await kept?.runChanged();
    testFile.runEnded();
  }

  // Box to slider, as the training screen does when it is shown again: a box holding no number
  // leaves its slider, a number beyond the slider's range puts it at that end.
  function slidersFromBoxes(): void {
    for (const [slider, box] of [['rate-slider', 'rate'], ['min-error-slider', 'min-error']] as const) {
      const n = readNumber(input(box).value, language());
      if (n === null || Number.isNaN(n)) continue;
      const s = input(slider);
      s.value = String(Math.min(Number(s.max), Math.max(Number(s.min), roundHalfEven(n * 100))));
    }
  }

  // ---------------------------------------------------------------- chart

  function chartTexts() {
    const P = (text: string): string => tr('PlotSSEdata', text);
    const log = input('log').checked;
    return {
      title: P('Total Sum Of Squared Error As A Function Of Training Sweeps'),
      xTitle: P('Sweeps Of Training'),
      yTitle: log ? P('Network SSE (logarithmic scale)') : P('Network SSE'),
      zeroNote: P('SSE 0 (marked at the bottom)'),
      number: (v: number) => generalNumber(v, marks()),
      short: (v: number) => scientificNumber(v, marks()),
    };
  }

  function chartSize(): { width: number; height: number } {
    const width = chartWidth($('chart'));
    // The kept runs' legend stands above the plot, which keeps its height.
    return { width, height: Math.round(Math.min(520, Math.max(240, width * 0.55))) + overlayHeight(kept?.overlay(), width, measureText) };
  }

  function chartShapes(width: number, height: number, colours = dark() ? DARK : LIGHT) {
    return layoutChart(state.history, input('log').checked, width, height, chartTexts(), colours, measureText, kept?.overlay());
  }

  function drawChart(): void {
    const canvas = $<HTMLCanvasElement>('chart');
    const { width, height } = chartSize();
    const ctx = scaledContext(canvas, width, height);
    if (!ctx) return;
    state.shownChart = chartShapes(width, height);
    paintCanvas(ctx, state.shownChart);
    // The printout the keys reached, framed while the chart has the keyboard's focus.
    if (document.activeElement === canvas) {
      const frame = cursorFrame(state.shownChart, (dark() ? DARK : LIGHT).barFill, cursorIndex(state.chartCursor, state.history.length));
      if (frame) {
        ctx.strokeStyle = getComputedStyle(document.body).getPropertyValue('--focus').trim() || '#0b57a6';
        ctx.lineWidth = 2;
        ctx.strokeRect(frame.x, frame.y, frame.w, frame.h);
      }
    }
    sayPoint(cursorIndex(state.chartCursor, state.history.length));
  }

  const historyNote = new HistoryNote(engine, $('history-note'));

  // The chart's readout in the chart screen's words, its SSE in six digits as the desktop's.
  function pointText(index: number): string {
    const point = state.history[index];
    return point ? tr('PlotSSEdata', 'Epoch %1: total SSE %2', generalNumber(point.epoch, marks()), sixDigits(point.sse, marks())) : '';
  }

  // The readout under the chart: the printout under the pointer, else the cursor's. The SSE is kept
  // on one line: a narrow page would otherwise break 9.86076e-31 after its minus sign.
  function sayPoint(index: number): void {
    const text = pointText(index);
    const readout = $('chart-point');
    if (readout.textContent === text) return;
    const point = state.history[index];
    const [before, after] = tr('PlotSSEdata', 'Epoch %1: total SSE %2').split('%2');
    if (!point || after === undefined) {
      readout.textContent = text;
      return;
    }
    const epoch = generalNumber(point.epoch, marks());
    const sse = document.createElement('span');
    sse.className = 'nowrap';
    sse.textContent = sixDigits(point.sse, marks());
    readout.replaceChildren(fillArgs(before, [epoch]), sse, fillArgs(after, [epoch]));
  }

  function chartPointer(event: PointerEvent): void {
    const rect = (event.currentTarget as HTMLCanvasElement).getBoundingClientRect();
    const index = barAt(state.shownChart, (dark() ? DARK : LIGHT).barFill, event.clientX - rect.left);
    sayPoint(index ?? cursorIndex(state.chartCursor, state.history.length));
  }

  // The cursor moved by the student (a key, or a bar tapped): drawn, shown, and said once to a
  // screen reader, which the readout's changes under a moving pointer or a run would only flood.
  function chartCursorMoved(moved: number | null): void {
    state.chartCursor = moved;
    drawChart();
    chartReadout.say(pointText(cursorIndex(state.chartCursor, state.history.length)));
  }

  function chartKey(event: KeyboardEvent): void {
    const moved = movedCursor(event.key, state.chartCursor, state.history.length);
    if (moved === undefined) return;
    event.preventDefault();
    chartCursorMoved(moved);
  }

  function chartTapped(event: PointerEvent): void {
    const rect = (event.currentTarget as HTMLCanvasElement).getBoundingClientRect();
    const index = barAt(state.shownChart, (dark() ? DARK : LIGHT).barFill, event.clientX - rect.left);
    if (index !== null) chartCursorMoved(index === state.history.length - 1 ? null : index);
  }

  function baseName(): string {
    return (state.problem?.fileName ?? 'mnemra').replace(/\.[^.]*$/, '');
  }

  async function savePng(): Promise<void> {
    // The saved picture is the light one whatever the screen shows: it goes on paper.
    const width = 960;
    const height = 600 + overlayHeight(kept?.overlay(), width, measureText);
    const blob = await shapesPng(chartShapes(width, height, LIGHT), width, height);
    if (blob) download(`${baseName()}-sse.png`, blob);
  }

  function saveSvg(): void {
    const width = 960;
    const height = 600 + overlayHeight(kept?.overlay(), width, measureText);
    download(`${baseName()}-sse.svg`, new Blob([toSvg(chartShapes(width, height, LIGHT), width, height)], { type: 'image/svg+xml' }));
  }

  async function saveCsv(): Promise<void> {
    let text: string;
    try {
      text = await engine.sseCsv();
    } catch (e) {
      warn(() => ['', failureText(e)]);
      return;
    }
    download(`${baseName()}-sse.csv`, new Blob([text], { type: 'text/csv' }));
  }

  // ---------------------------------------------------------------- probe

  async function present(): Promise<void> {
    if (!state.problem) return;
    const text = input('pattern').value;
    if (testFile.active()) return testFile.present(text);
    const n = readNumber(text, language());
    const p = n === null ? NaN : roundHalfEven(n);
    if (state.problem.patterns === 0) {
      show('probe-message', () => tr('ExamineWeights', 'There are no patterns to present: the training file holds none.'));
      return;
    }
    if (!(p >= 1 && p <= state.problem.patterns)) {
      const patterns = state.problem.patterns;
      show('probe-message', () => patternNumberRefusal(patterns));
      return;
    }
    hide('probe-message');
    try {
      const answer = await engine.probe(p);
      const box = $<HTMLTextAreaElement>('probe-text');
      box.value = probeBlock(text, answer, marks()) + box.value;
    } catch (e) {
      show('probe-message', () => failureText(e));
    }
  }

  // ---------------------------------------------------------------- weights

  // The least SSE any linear memory reaches on the loaded patterns, level across the run's epochs,
  // while the chart's check box asks for it.
  function leastSseLine(): KeptRunValue[] {
    if (!input('least-sse').checked || !state.leastSquares || state.history.length === 0) return [];
    const sse = state.leastSquares.sse;
    const first = state.history[0].epoch;
    const last = state.history[state.history.length - 1].epoch;
    return [{ label: tr('PlotSSEdata', 'least possible SSE'), points: [{ epoch: first, sse }, { epoch: last, sse }] }];
  }

  async function refreshWeights(): Promise<void> {
    try {
      state.weights = state.problem ? await engine.weights() : null;
      const asked = input('show-least-squares').checked || input('least-sse').checked;
      state.leastSquares = state.problem && asked ? await engine.leastSquaresWeights() : null;
    } catch (e) {
      state.weights = null;
      state.leastSquares = null;
      warn(() => ['', failureText(e)]);
    }
    drawWeights();
  }

  function shownValues(): number[] {
    if (!state.weights) return [];
    if (input('show-least-squares').checked) return state.leastSquares?.connections ?? [];
    return input('show-change').checked ? state.weights.lastChange : state.weights.connections;
  }

  function drawWeights(): void {
    const canvas = $<HTMLCanvasElement>('hinton');
    const E = (text: string, ...args: (string | number)[]): string => tr('ExamineWeights', text, ...args);
    const values = shownValues();
    const note = $('weights-note');
    $('weights-distance').textContent = state.leastSquares && input('show-least-squares').checked
      ? E('Distance of the trained weights to the least squares: %1', sixDigits(state.leastSquares.distance, marks()))
      : '';
    const width = Math.max(200, canvas.parentElement!.clientWidth - 10);
    if (!state.weights || state.weights.inputs * state.weights.outputs === 0 || values.length === 0) {
      state.hinton = null;
      canvas.width = width;
      canvas.height = 40;
      canvas.style.width = `${width}px`;
      canvas.style.height = '40px';
      canvas.getContext('2d')?.clearRect(0, 0, width, 40);
      note.textContent = !state.weights || state.weights.inputs * state.weights.outputs === 0
        ? E('The network has no connections yet.')
        : E('No learning step has been made yet.');
      weightsReadout.show('');
      return;
    }
    const layout = hintonLayout(state.weights.inputs, state.weights.outputs, width, Math.max(200, Math.min(640, window.innerHeight * 0.7)));
    state.hinton = layout;
    state.weightCursor.row = Math.min(state.weightCursor.row, layout.cellsDown - 1);
    state.weightCursor.column = Math.min(state.weightCursor.column, layout.cellsAcross - 1);
    const w = layout.cellsAcross * layout.cell;
    const h = layout.cellsDown * layout.cell;
    const ctx = scaledContext(canvas, w, h)!;
    const style = getComputedStyle(document.body);
    ctx.fillStyle = style.getPropertyValue('--hinton-back').trim() || '#f4f4f4';
    ctx.fillRect(0, 0, w, h);
    const ink = style.getPropertyValue('--text').trim() || '#000';
    let largest = 0;
    for (const v of values) if (Number.isFinite(v)) largest = Math.max(largest, Math.abs(v));
    const showChange = input('show-change').checked;
    if (showChange && largest === 0) note.textContent = E('The last learning step changed no weight.');
    else
      note.textContent = (showChange ? E('Last change, largest |change|: %1 (a full square).', sixDigits(largest, marks())) : E('Largest |weight|: %1 (a full square).', sixDigits(largest, marks())))
        + (layout.block > 1 ? ` ${E('Each square stands for a block of %1 x %1 connections and shows its largest weight.', layout.block)}` : '');
    ctx.strokeStyle = ink;
    ctx.fillStyle = ink;
    ctx.lineWidth = 1;
    for (let r = 0; r < layout.cellsDown; ++r)
      for (let c = 0; c < layout.cellsAcross; ++c) {
        const cell = hintonCell(layout, values, r, c);
        const size = largest > 0 && Number.isFinite(cell.value) ? Math.sqrt(Math.abs(cell.value) / largest) * (layout.cell - 2) : layout.cell - 2;
        if (size <= 0) continue;
        const x = c * layout.cell + (layout.cell - size) / 2;
        const y = r * layout.cell + (layout.cell - size) / 2;
        if (cell.value > 0) ctx.fillRect(x, y, size, size);
        else if (size >= 2) ctx.strokeRect(x + 0.5, y + 0.5, size - 1, size - 1);
      }
    // the square under the keyboard's focus
    if (document.activeElement === canvas) {
      ctx.strokeStyle = style.getPropertyValue('--focus').trim() || '#0057b8';
      ctx.lineWidth = 2;
      ctx.strokeRect(state.weightCursor.column * layout.cell + 1, state.weightCursor.row * layout.cell + 1, layout.cell - 2, layout.cell - 2);
    }
    readOut(state.weightCursor.row, state.weightCursor.column);
  }

  function readOut(row: number, column: number): void {
    if (!state.hinton) return;
    const E = (text: string, ...args: (string | number)[]): string => tr('ExamineWeights', text, ...args);
    const cell = hintonCell(state.hinton, shownValues(), row, column);
    const showChange = input('show-change').checked;
    let text = showChange
      ? E('input %1 to output %2: last change %3', cell.input, cell.output, sixDigits(cell.value, marks()))
      : E('input %1 to output %2: %3', cell.input, cell.output, sixDigits(cell.value, marks()));
    if (state.hinton.block > 1) {
      const [i1, i2] = inputsOf(state.hinton, row);
      const [o1, o2] = outputsOf(state.hinton, column);
      text += showChange
        ? E('  (the largest |change| of inputs %1 to %2 and outputs %3 to %4)', i1, i2, o1, o2)
        : E('  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)', i1, i2, o1, o2);
    }
    weightsReadout.show(text);
  }

  function hintonKey(event: KeyboardEvent): void {
    if (!state.hinton) return;
    const moves: Record<string, [number, number]> = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
    };
    let { row, column } = state.weightCursor;
    if (event.key in moves) {
      row += moves[event.key][0];
      column += moves[event.key][1];
    } else if (event.key === 'Home') column = 0;
    else if (event.key === 'End') column = state.hinton.cellsAcross - 1;
    else if (event.key === 'PageUp') row = 0;
    else if (event.key === 'PageDown') row = state.hinton.cellsDown - 1;
    else return;
    event.preventDefault();
    state.weightCursor = { row: Math.max(0, Math.min(state.hinton.cellsDown - 1, row)), column: Math.max(0, Math.min(state.hinton.cellsAcross - 1, column)) };
    drawWeights();
    weightsReadout.say();
  }

  function hintonPointer(event: PointerEvent): void {
    if (!state.hinton) return;
    const rect = (event.currentTarget as HTMLCanvasElement).getBoundingClientRect();
    const column = Math.floor((event.clientX - rect.left) / state.hinton.cell);
    const row = Math.floor((event.clientY - rect.top) / state.hinton.cell);
    if (row >= 0 && row < state.hinton.cellsDown && column >= 0 && column < state.hinton.cellsAcross) readOut(row, column);
  }

  // ---------------------------------------------------------------- report

  async function saveReport(): Promise<void> {
    if (!state.problem || !state.trained) return;
    // The engine takes the sections in the order the report writes them (general information
    // first); the boxes are numbered as the report screen's, where the input patterns come first.
    const sections = [1, 2, 3, 4, 0, 5, 6].map((k) => (input(`sec${k}`).checked ? 1 : 0)) as ReportSections;
    const R = (text: string): string => tr('Report', text);
    const now = new Date();
    const phrases = {
      title: R('Distributed Associative Memory Program'),
      trainingFile: R('Results Of Training With File: '),
      dateOfAnalysis: R('Date Of Analysis: '),
      timeOfAnalysis: R('Time Of Analysis: '),
      learningRule: R('Learning rule: '),
      learningRate: R('Learning rate: '),
      completedAfter: R('Training completed after '),
      epochs: R(' epochs'),
      responsesHeading: R('Network Responses To Each Input Pattern:'),
      sseAfterTraining: R('After training, sum of squared error was: '),
      errorsHeading: R('Network Response Errors To Each Input Pattern:'),
      weightsHeading: R('Connection weights from input units (rows) to output units (columns):'),
      outputColumn: R('Out '),
      inputRow: R('INP '),
      inputsHeading: R('The set of input patterns was:'),
      outputsHeading: R('The set of desired outputs was:'),
      historyHeading: R('Network SSE as a function of sweeps of training was:'),
      sweepsColumn: R('Sweeps'),
      sseColumn: R('Network SSE'),
      patternRow: R('Pattern '),
    };
    try {
      const bytes = await engine.report({ sections, phrases, date: reportDate(now, language()), time: reportTime(now, language()), marks: marks() });
      hide('report-message');
      download(`${baseName()}.txt`, new Blob([bytes], { type: 'text/plain' }));
    } catch (e) {
      show('report-message', () => failureText(e));
    }
  }

  // ---------------------------------------------------------------- helpers and wiring

  // A request the engine could not answer, in the page's words (see requestFailureText).
  function failureText(error: unknown): string {
    return requestFailureText(error);
  }

  // The engine words its own sentences (a refused file, a curve's refused settings) from its
  // values; it hears each change of language and words the ones on show again.
  function tellEngineLanguage(): void {
    engine.setLanguage(engineTexts()).then(
      (again) => {
        if (again.load !== null) state.loadSentence = again.load;
        sayMessagesAgain();
        explorer.translate(again);
        testFile.engineLanguage();
      },
      (e: unknown) => warn(() => ['', failureText(e)]),
    );
  }

  function show(id: string, words: () => string): void {
    state.messages.set(id, words);
    const element = $(id);
    element.textContent = words();
    element.hidden = false;
  }

  function hide(id: string): void {
    state.messages.delete(id);
    if (id === 'warning') state.warning = null;
    $(id).hidden = true;
  }

  function sayMessagesAgain(): void {
    for (const [id, words] of state.messages) $(id).textContent = words();
    if (state.warning) {
      $('warning-title').textContent = state.warning()[0];
      $('warning-text').textContent = state.warning()[1];
    }
  }

  function wire(): void {
    const select = $<HTMLSelectElement>('example');
    select.append(new Option('', ''));
    for (const name of Object.keys(examples).sort()) select.append(new Option(name, name));
    select.addEventListener('change', () => void loadExample());
    button('open-file').addEventListener('click', () => input('file').click());
    input('file').addEventListener('change', () => {
      const file = input('file').files?.[0];
      if (file) void loadFile(file);
      input('file').value = '';
    });
    const problemCard = $('problem');
    problemCard.addEventListener('dragover', (e) => {
      e.preventDefault();
      problemCard.classList.add('dropping');
    });
    problemCard.addEventListener('dragleave', () => problemCard.classList.remove('dropping'));
    // A file dropped anywhere else must not take the browser away from the page and its run.
    window.addEventListener('dragover', (e) => e.preventDefault());
    window.addEventListener('drop', (e) => e.preventDefault());
    problemCard.addEventListener('drop', (e) => {
      e.preventDefault();
      problemCard.classList.remove('dropping');
      const file = e.dataTransfer?.files?.[0];
      if (file) void loadFile(file);
    });

    // Slider to box, as the training screen couples them: the position over 100, shortest text.
    for (const [slider, box] of [['rate-slider', 'rate'], ['min-error-slider', 'min-error']] as const)
      input(slider).addEventListener('input', () => {
        input(box).value = generalNumber(Number(input(slider).value) / 100, marks());
      });
    button('start').addEventListener('click', () => void run(false));
    button('continue').addEventListener('click', () => void run(true));
    button('stop').addEventListener('click', () => engine.stop());
    button('reset').addEventListener('click', () => void resetNetwork());
    input('log').addEventListener('change', drawChart);
    // The least-squares memory is asked for when its SSE is to be drawn.
    input('least-sse').addEventListener('change', () => void refreshWeights().then(drawChart));
    $('chart').addEventListener('pointermove', chartPointer);
    $('chart').addEventListener('pointerleave', () => sayPoint(cursorIndex(state.chartCursor, state.history.length)));
    $('chart').addEventListener('keydown', chartKey);
    $('chart').addEventListener('pointerdown', chartTapped);
    $('chart').addEventListener('focus', drawChart);
    $('chart').addEventListener('blur', drawChart);
    button('save-csv').addEventListener('click', () => void saveCsv());
    button('save-png').addEventListener('click', () => void savePng());
    button('save-svg').addEventListener('click', saveSvg);
    button('present').addEventListener('click', () => void present());
    input('pattern').addEventListener('keydown', (e) => {
      if (e.key === 'Enter') void present();
    });
    button('clear-probe').addEventListener('click', () => {
      $<HTMLTextAreaElement>('probe-text').value = '';
    });
    // The other kind of value at the cursor: said, as a key's move is.
    for (const id of ['show-weights', 'show-change', 'show-least-squares'])
      input(id).addEventListener('change', () => {
        // The least-squares memory is asked for when it is to be shown.
        void (id === 'show-least-squares' ? refreshWeights() : Promise.resolve(drawWeights())).then(() => weightsReadout.say());
      });
    const canvas = $<HTMLCanvasElement>('hinton');
    canvas.addEventListener('keydown', hintonKey);
    canvas.addEventListener('focus', drawWeights);
    canvas.addEventListener('blur', drawWeights);
    canvas.addEventListener('pointermove', hintonPointer);
    canvas.addEventListener('pointerleave', () => readOut(state.weightCursor.row, state.weightCursor.column));
    button('save-report').addEventListener('click', () => void saveReport());

    const languageSelect = $<HTMLSelectElement>('language');
    languageSelect.value = language();
    languageSelect.addEventListener('change', () => {
      setLanguage(languageSelect.value as Language);
      translatePage();
      tellEngineLanguage();
    });
    let resizeTimer = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizeTimer);
      resizeTimer = window.setTimeout(() => {
        drawChart();
        drawWeights();
        explorer.redraw();
        editor.redraw();
        capacity.redraw();
        generalisation.redraw();
      }, 100);
    });
    window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => {
      drawChart();
      drawWeights();
      explorer.redraw();
      capacity.redraw();
      generalisation.redraw();
    });
    button('copy-link').addEventListener('click', () =>
      void copyLink(state.exampleShown, explorer.damageShown(), state.generatorShown, explorer.curveShown(), capacity.linkState()),
    );
    // Whatever request of the page's the engine could not answer is said, never lost.
    window.addEventListener('unhandledrejection', (event) => {
      if (event.reason instanceof EngineError) warn(() => ['', failureText(event.reason)]);
    });
    if (engineIsFake) $('fake-notice').hidden = false;
  }

  // A test file and the files trained on after the loaded one.
  const testFile = mountTestFile({
    engine,
    marks,
    language,
    problem: () => state.problem,
    running: () => state.running,
    // From a run's start the network is the loaded problem's: the test file is recalled with the
    // weights as they stand.
    trained: () => state.trained || state.running,
    exploreChanged: () => explorer.memoryChanged(),
    continueOn: (info) => {
      // The later file is the problem now; its memory goes on from the weights as they stand.
      state.problem = info;
      state.onAnotherFile = true;
      $('info-file').textContent = info.fileName;
      $('info-patterns').textContent = plainInteger(info.patterns);
      input('pattern').max = String(Math.max(1, info.patterns));
      void run(true);
    },
    keptChanged: () => void kept?.problemChanged(),
  });

  const kept: KeptRuns | undefined = new KeptRuns({
    engine,
    marks,
    running: () => state.running,
    hasHistory: () => state.history.length > 0,
    onAnotherFile: () => state.onAnotherFile,
    otherLines: () => leastSseLine(),
    redraw: drawChart,
    save: (name, text) => download(name, new Blob([text], { type: 'text/csv' })),
    baseName,
  });

  setLanguage(preferredLanguage(navigator.languages ?? [navigator.language]));
  state.boxesLanguage = language();
  // The designed defaults, written with the region's decimal mark as the training screen writes them.
  input('rate').value = fixedNumber(0.1, 2, marks());
  input('min-error').value = fixedNumber(0.05, 2, marks());
  wire();
  setRunControls();
  translatePage();
  tellEngineLanguage();
  // A link opens the page in the state it names; the page is ready to train after that.
  void openFromAddress({
    examples: Object.keys(examples),
    chooseExample: async (name) => {
      $<HTMLSelectElement>('example').value = name;
      await loadExample();
    },
    marks,
    settingsChanged: () => {
      slidersFromBoxes();
      drawChart();
    },
    train: () => run(false),
    damage: (kind, amount, seed) => explorer.damage(kind, amount, seed),
    generate: (link) => editor.openGenerator(link),
    curve: (kind, levels, trials, seed) => explorer.curve(kind, levels, trials, seed),
    capacity: (link) => capacity.fromLink(link),
  }).finally(() => {
    // Where the tests and the curious find the engine the page talks to.
    (window as unknown as { mnemraPage: object }).mnemraPage = { engine, ready: true };
    document.body.dataset.ready = 'true';
  });
}
