// The capacity run on the page, as the problem editor's "How Many Patterns It Holds": the boxes
// read, the run made in the engine's worker in slices with its progress and Cancel, the chart
// drawn as the editor draws it, and the CSV (the engine's, the bytes `--capacity` writes), PNG and
// SVG saved. Every number comes from the engine; this module reads boxes and words answers.

import { download } from './download';
import type { LinkState } from './link';
import type { CapacityCurve, CapacityRefusal, CapacityRequest, CurveProgress, EngineClient } from './engine/api';
import { DARK, LIGHT, type Shape, paintCanvas, toSvg } from './chart';
import { CAPACITY_DARK, CAPACITY_LIGHT, type CapacityColours, layoutCapacity } from './capacity-chart';
import { capacityChartTexts, capacityFailureWords, capacityRefusalWords, capacityTitle, circlingWords, divergenceWords } from './capacity-wording';
import { failureWords } from './explore-wording';
import { engineTexts, language, tr } from './i18n';
import { MARKS, generalNumber, plainInteger, readNumber } from './numbers';
import { requestFailureText } from './wording';
import { $, input, button, dark } from './dom';
import { chartWidth, measureText, scaledContext, shapesPng } from './canvas';

const E = 'ProblemEditor';

const marks = () => MARKS[language()];

// The problem the page has loaded, as the capacity run takes its patterns.
export interface LoadedProblem {
  fileName: string;
  text: string | Uint8Array;
  inputs: number;
  outputs: number;
  patterns: number;
}

export interface CapacityView {
  translate(): void; // the language changed: every text again
  redraw(): void; // the page's size or colours changed
  problemChanged(): void; // a problem was loaded
  // A link's settings into the boxes, as typed by the student; the measurement started at once
  // when it says so (done when it has started, not when it ends).
  fromLink(state: LinkState): Promise<string[]>;
  // The settings of the curve on show (with `capacity`), or else what the boxes hold.
  linkState(): LinkState;
}

// The capacity parts of a link and the boxes they go into.
const LinkBoxes = [
  ['capacityInputs', 'cap-inputs'],
  ['capacityOutputs', 'cap-outputs'],
  ['capacitySeed', 'cap-seed'],
  ['capacityMax', 'cap-max'],
  ['capacityRate', 'cap-rate'],
  ['capacityEpochs', 'cap-epochs'],
  ['capacityTrials', 'cap-trials'],
] as const;

// A request's settings as a link carries them: the numbers it could read, its pool.
function requestState(asked: CapacityRequest): LinkState {
  const state: LinkState = { capacityPool: asked.ownPatterns ? 'own' : 'random' };
  const whole = (n: number | null) => (n !== null && Number.isInteger(n) && n >= 1 && n <= 2147483647 ? n : undefined);
  const counts = {
    capacityInputs: whole(asked.inputs),
    capacityOutputs: whole(asked.outputs),
    capacityMax: whole(asked.maxPatterns),
    capacityEpochs: whole(asked.epochs),
    capacityTrials: whole(asked.trials),
  };
  for (const [name, n] of Object.entries(counts)) if (n !== undefined) Object.assign(state, { [name]: n });
  if (asked.rate !== null && Number.isFinite(asked.rate)) state.capacityRate = asked.rate;
  if (/^\d{1,20}$/.test(asked.seed) && BigInt(asked.seed) <= 18446744073709551615n) state.capacitySeed = BigInt(asked.seed).toString();
  return state;
}

export function mountCapacity(engine: EngineClient, loaded: () => LoadedProblem | null): CapacityView {
  let curve: CapacityCurve | null = null;
  let curveAsked: CapacityRequest | null = null; // the settings that drew the curve on show
  let running = false;
  let progress: CurveProgress = { done: 0, total: 0 };
  let most = 0; // the largest P of the run under way, for its progress label
  let message: (() => string) | null = null;
  let refusal: CapacityRefusal | null = null;
  // The boxes that follow the problem (its sizes, its patterns, the rate for its bound) until the
  // student types a number of their own: what each showed last when it followed.
  const followed = new Map<string, string>();

  function follow(id: string, text: string): void {
    const box = input(id);
    const last = followed.get(id);
    if (last === undefined || box.value === last) box.value = text;
    followed.set(id, text);
  }

  function say(): void {
    const element = $('cap-message');
    element.textContent = message ? message() : '';
    element.hidden = !message;
  }

  function request(): CapacityRequest {
    const problem = loaded();
    const own = input('cap-own').checked && problem !== null;
    const lang = language();
    const read = (id: string): number | null => readNumber(input(id).value, lang);
    return {
      ownPatterns: own,
      fileName: own ? problem.fileName : '',
      text: own ? problem.text : '',
      inputs: read('cap-inputs'),
      outputs: read('cap-outputs'),
      trials: read('cap-trials'),
      seed: input('cap-seed').value,
      maxPatterns: read('cap-max'),
      rate: read('cap-rate'),
      epochs: read('cap-epochs'),
    };
  }

  // The Delta rate follows the pool's bound B / 4, as the editor's follows its problem's, until
  // the student types a rate.
  let proposed: number | null = null;
  let asked = 0;
  async function proposeRate(): Promise<void> {
    const ask = ++asked;
    let rate: number | null;
    try {
      rate = await engine.capacityRate(request());
    } catch {
      return;
    }
    if (ask !== asked || rate === null) return;
    proposed = rate;
    follow('cap-rate', generalNumber(rate, marks()));
  }

  function colours(light = !dark()): CapacityColours {
    return light ? { ...LIGHT, ...CAPACITY_LIGHT } : { ...DARK, ...CAPACITY_DARK };
  }

  function shapes(c: CapacityCurve, width: number, height: number, light?: boolean): Shape[] {
    return layoutCapacity(c, width, height, capacityChartTexts(c.inputs, marks()), colours(light), measureText);
  }

  function draw(): void {
    const has = curve !== null;
    $('cap-chart-box').hidden = !has;
    $('cap-note').hidden = has;
    for (const id of ['cap-save-csv', 'cap-save-png', 'cap-save-svg']) button(id).disabled = !has;
    $('cap-done').textContent = curve ? capacityTitle(curve.inputs) : '';
    if (!curve) return;
    const canvas = $<HTMLCanvasElement>('cap-chart');
    const width = chartWidth(canvas);
    const height = Math.round(Math.min(560, Math.max(420, width * 0.62)));
    const ctx = scaledContext(canvas, width, height);
    if (!ctx) return;
    paintCanvas(ctx, shapes(curve, width, height));
  }

  function showProgress(): void {
    $('cap-progress-box').hidden = !running;
    $('cap-progress-label').textContent = tr(E, 'Storing and presenting P = 1 to %1 patterns...', plainInteger(most));
    const bar = $<HTMLProgressElement>('cap-progress');
    bar.max = Math.max(1, progress.total);
    // Within a long unit the bar moves on by its epochs.
    bar.value = progress.done + (progress.unit ?? 0);
    button('cap-measure').disabled = running;
    button('cap-cancel').disabled = !running;
  }

  async function measureCapacity(): Promise<void> {
    if (running) return;
    const asked = request();
    running = true;
    most = asked.maxPatterns ?? 0;
    progress = { done: 0, total: 0 };
    message = null;
    refusal = null;
    say();
    showProgress();
    try {
      const end = await engine.capacity(asked, (p) => {
        progress = p;
        showProgress();
      });
      if (end.kind === 'refused') {
        refusal = end;
        message = () => capacityRefusalWords(end);
      } else if (end.kind === 'done') {
        const done = end.curve;
        curve = done;
        curveAsked = asked;
        // A rule that diverged is marked on the chart; the sentences say at which rate and what
        // the bound is, and what a bounded rate that ended worse than zero weights does.
        const said = () => [
          ...done.diverged.map((d) => divergenceWords(d, done, marks())),
          ...(done.circling ? [circlingWords(done.circling, done, marks())] : []),
        ];
        if (done.diverged.length > 0 || done.circling) message = () => said().join('\n');
      }
      // cancelled: the chart before stays as it was
    } catch (e) {
      const failure = (e as { failure?: { number: number; description: string } }).failure;
      message = () => (failure ? capacityFailureWords(failureWords(failure)) : requestFailureText(e));
    } finally {
      running = false;
      showProgress();
      say();
      draw();
    }
  }

  const PictureWidth = 720; // the editor's chart control at 96 dots per inch
  const PictureHeight = 480;

  async function saveCsv(): Promise<void> {
    try {
      const csv = await engine.capacityCsv();
      if (csv !== null) download('capacity.csv', new Blob([csv], { type: 'text/csv' }));
    } catch (e) {
      message = () => requestFailureText(e);
      say();
    }
  }

  // The saved pictures are the light ones whatever the screen shows: they go on paper.
  async function savePng(): Promise<void> {
    if (!curve) return;
    const blob = await shapesPng(shapes(curve, PictureWidth, PictureHeight, true), PictureWidth, PictureHeight);
    if (blob) download('capacity.png', blob);
  }

  function saveSvg(): void {
    if (!curve) return;
    const svg = toSvg(shapes(curve, PictureWidth, PictureHeight, true), PictureWidth, PictureHeight);
    download('capacity.svg', new Blob([svg], { type: 'image/svg+xml' }));
  }

  // Done when the rate box shows the rate that follows the pool, so that a run started next
  // measures at the rate on show.
  function poolChanged(): Promise<void> {
    const problem = loaded();
    input('cap-own').disabled = problem === null;
    if (problem === null && input('cap-own').checked) input('cap-random').checked = true;
    return proposeRate();
  }

  button('cap-measure').addEventListener('click', () => void measureCapacity());
  button('cap-cancel').addEventListener('click', () => engine.cancelCapacity());
  button('cap-save-csv').addEventListener('click', () => void saveCsv());
  button('cap-save-png').addEventListener('click', () => void savePng());
  button('cap-save-svg').addEventListener('click', saveSvg);
  for (const id of ['cap-own', 'cap-random']) input(id).addEventListener('change', () => void poolChanged());
  input('cap-inputs').addEventListener('input', () => void proposeRate());

  // The boxes that follow a number are written anew in the new language's marks.
  function rewriteBoxes(): void {
    if (proposed !== null) follow('cap-rate', generalNumber(proposed, marks()));
  }

  void poolChanged();
  showProgress();
  draw();

  return {
    translate(): void {
      rewriteBoxes();
      showProgress();
      draw();
      say();
      // The engine's own sentence on show is worded again in the new language.
      void engine.capacityLanguage(engineTexts()).then(
        (again) => {
          if (again !== null && refusal) refusal.sentence = again;
          say();
        },
        () => undefined,
      );
    },
    redraw(): void {
      draw();
    },
    async fromLink(state: LinkState): Promise<string[]> {
      const unusable: string[] = [];
      if (state.capacityPool !== undefined) {
        // Own patterns need a problem: a link that names none measures nothing of its own.
        const own = state.capacityPool === 'own' && loaded() !== null;
        if (state.capacityPool === 'own' && !own) unusable.push('capacity-pool=own');
        input(own ? 'cap-own' : 'cap-random').checked = true;
      }
      for (const [name, id] of LinkBoxes) {
        const value = state[name];
        if (value === undefined) continue;
        input(id).value = typeof value === 'string' ? value : name === 'capacityRate' ? generalNumber(value, marks()) : plainInteger(value);
        // A box the link wrote is the student's: no proposal of the page's writes over it.
        followed.set(id, '\u0000');
      }
      // A link that names no rate measures at the rate the box shows for its pool (B / 4).
      await poolChanged();
      // The run may take minutes: it goes on in the engine's worker while the page is used.
      if (state.capacity && unusable.length === 0) void measureCapacity();
      return unusable;
    },
    linkState(): LinkState {
      if (curve && curveAsked) return { ...requestState(curveAsked), capacity: true };
      return requestState(request());
    },
    problemChanged(): void {
      const problem = loaded();
      if (problem) {
        // A loaded problem is measured with its own patterns, as the editor opens; its sizes
        // and its number of patterns are the boxes' until the student types others.
        input('cap-own').checked = true;
        follow('cap-inputs', plainInteger(problem.inputs));
        follow('cap-outputs', plainInteger(problem.outputs));
        // Another problem: Largest P takes its number of patterns whatever the box held.
        input('cap-max').value = plainInteger(Math.max(1, problem.patterns));
      }
      void poolChanged();
    },
  };
}
