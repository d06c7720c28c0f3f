// The generalisation curve on the page: the boxes read as batch mode's `--generalisation` reads
// its options, the run made in the engine's worker in slices with its progress and Cancel, the
// three rules' mean cosine of the prototypes drawn against the exemplars per prototype, and the
// CSV saved (the engine's, the bytes `--generalisation-csv` writes). Every number comes from the
// engine; this module reads boxes and words answers.

import { download } from './download';
import type { CurveProgress, EngineClient, GeneralisationPoint, GeneralisationRefusal, GeneralisationRequest, GeneralisationRule } from './engine/api';
import { DARK, LIGHT, type ChartColours, type Shape, addAxes, addTitle, linearTicks, paintCanvas } from './chart';
import { engineTexts, language, tr } from './i18n';
import { MARKS, fixedNumber, generalNumber, plainInteger, readNumber } from './numbers';
import { requestFailureText } from './wording';
import { $, input, button, dark } from './dom';
import { chartWidth, measureText, scaledContext } from './canvas';

const W = 'WebPage';

// The contexts the engine words the curve's refusals in: its own, and the exemplar generator's.
export const GeneralisationContexts = ['Theory', 'ProblemEditor'] as const;

export interface GeneralisationView {
  translate(): void; // the language changed: every text again
  redraw(): void; // the page's size or colours changed
}

const RULES: readonly GeneralisationRule[] = ['hebb', 'delta', 'least-squares'];
// The Okabe-Ito colours the capacity chart gives the rules, and one more for least squares.
const RULE_LIGHT: Record<GeneralisationRule, string> = { hebb: '#0072b2', delta: '#d55e00', 'least-squares': '#009e73' };
const RULE_DARK: Record<GeneralisationRule, string> = { hebb: '#56b4e9', delta: '#f0a060', 'least-squares': '#40c8a0' };

function ruleName(rule: GeneralisationRule): string {
  return rule === 'hebb' ? tr(W, 'Hebb rule') : rule === 'delta' ? tr(W, 'Delta rule') : tr(W, 'Least-squares memory');
}

// Why the run did not start: the engine's sentence for the settings, the page's for the others.
export function generalisationRefusalWords(refusal: GeneralisationRefusal): string {
  switch (refusal.refusal) {
    case 'settings':
      return refusal.sentence;
    case 'counts':
      return tr(W, 'The exemplars per prototype are a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP.');
    case 'seed':
      return tr('ExploreMemory', 'Please enter a seed: a whole number from 0 to 18446744073709551615.');
    case 'tooLarge':
      return tr(W, 'The generalisation curve could not be measured: %1.', tr('ProblemEditor', 'it is too large for the memory'));
  }
}

// The chart: one line a rule through its points' mean cosine of the prototypes (a diverged point
// left out), on a linear axis of the counts and a cosine axis up to 1.
export function layoutGeneralisation(
  points: readonly GeneralisationPoint[],
  width: number,
  height: number,
  colours: ChartColours & { rules: Record<GeneralisationRule, string> },
  value: (v: number) => string,
  measure: (text: string, size: number, bold?: boolean) => number,
): Shape[] {
  const shapes: Shape[] = [{ kind: 'rect', x: 0, y: 0, w: width, h: height, fill: colours.background }];
  const small = width < 500;
  const titleSize = small ? 13 : 16;
  const labelSize = small ? 11 : 12;
  const titleLines = addTitle(shapes, tr(W, 'Mean Cosine Of The Prototypes Against The Exemplars Per Prototype'), width, titleSize, colours.text, measure);
  // The legend: a line of each rule's colour and its name, as many a row as fit.
  let legendY = titleLines * (titleSize + 4) + 22;
  let x = 16;
  for (const rule of RULES) {
    const room = 2 * labelSize + 6 + measure(ruleName(rule), labelSize) + 24;
    if (x > 16 && x + room > width - 8) {
      x = 16;
      legendY += labelSize + 8;
    }
    shapes.push({ kind: 'line', x1: x, y1: legendY, x2: x + 2 * labelSize, y2: legendY, stroke: colours.rules[rule], width: 2 });
    shapes.push({ kind: 'text', x: x + 2 * labelSize + 6, y: legendY + labelSize / 3, text: ruleName(rule), size: labelSize, align: 'start', fill: colours.text });
    x += room;
  }
  const plot = { left: 64, right: width - 20, top: legendY + 2 * labelSize, bottom: height - 48 };
  const shown = points.filter((p) => Number.isFinite(p.prototypeMean));
  const counts = points.map((p) => p.perPrototype);
  const first = counts.length > 0 ? Math.min(...counts) : 0;
  const last = counts.length > 0 ? Math.max(...counts) : 1;
  const xLeft = Math.max(0, first - 1);
  const xRight = last > xLeft ? last : xLeft + 1;
  // Cosines from 0 (or the lowest below it, to a tick) to 1, a tick every 0.2.
  const lowest = Math.min(0, ...shown.map((p) => p.prototypeMean));
  const yBottom = Math.floor(lowest * 5) / 5;
  const yTop = 1;
  const X = (v: number) => plot.left + ((v - xLeft) / (xRight - xLeft)) * (plot.right - plot.left);
  const Y = (v: number) => plot.bottom - ((v - yBottom) / (yTop - yBottom)) * (plot.bottom - plot.top);
  const yTicks: number[] = [];
  for (let k = 0; yBottom + k * 0.2 <= yTop + 1e-9; ++k) yTicks.push(Number((yBottom + k * 0.2).toPrecision(12)));
  addAxes(shapes, plot, yTicks.map(Y), yTicks.map(value), labelSize, colours);
  for (const t of linearTicks(xRight, 8).filter((t) => t >= xLeft && t <= xRight)) {
    shapes.push({ kind: 'line', x1: X(t), y1: plot.bottom, x2: X(t), y2: plot.bottom + 4, stroke: colours.axis });
    shapes.push({ kind: 'text', x: X(t), y: plot.bottom + 6 + labelSize, text: plainInteger(t), size: labelSize, align: 'middle', fill: colours.text });
  }
  shapes.push({ kind: 'text', x: (plot.left + plot.right) / 2, y: height - 10, text: tr(W, 'Exemplars per prototype'), size: labelSize, align: 'middle', fill: colours.text });
  shapes.push({ kind: 'text', x: 14, y: (plot.top + plot.bottom) / 2, text: tr(W, 'Mean cosine of the prototypes'), size: labelSize, align: 'middle', rotate: true, fill: colours.text });
  for (const rule of RULES) {
    const line = shown.filter((p) => p.rule === rule);
    const stroke = colours.rules[rule];
    for (let k = 1; k < line.length; ++k)
      shapes.push({ kind: 'line', x1: X(line[k - 1].perPrototype), y1: Y(line[k - 1].prototypeMean), x2: X(line[k].perPrototype), y2: Y(line[k].prototypeMean), stroke, width: 2 });
    for (const p of line) shapes.push({ kind: 'rect', x: X(p.perPrototype) - 3, y: Y(p.prototypeMean) - 3, w: 6, h: 6, fill: stroke });
  }
  return shapes;
}

export function mountGeneralisation(engine: EngineClient): GeneralisationView {
  let points: GeneralisationPoint[] | null = null;
  let rate = 0; // the Delta rate of the curve on show
  let running = false;
  let progress: CurveProgress = { done: 0, total: 0 };
  let message: (() => string) | null = null;
  let refusal: GeneralisationRefusal | null = null;
  const marks = () => MARKS[language()];

  function say(): void {
    const element = $('gen-message');
    element.textContent = message ? message() : '';
    element.hidden = !message;
  }

  function request(): GeneralisationRequest {
    const lang = language();
    const read = (id: string): number | null => readNumber(input(id).value, lang);
    return {
      inputs: read('gen-inputs'),
      outputs: read('gen-outputs'),
      prototypes: read('gen-prototypes'),
      noise: read('gen-noise'),
      perPrototype: input('gen-counts').value.trim(),
      coding: '',
      fresh: read('gen-fresh'),
      rate: read('gen-rate'),
      epochs: read('gen-epochs'),
      trials: read('gen-trials'),
      seed: input('gen-seed').value,
    };
  }

  function draw(): void {
    const has = points !== null;
    $('gen-chart-box').hidden = !has;
    $('gen-note').hidden = has;
    button('gen-save-csv').disabled = !has;
    if (!points) return;
    const canvas = $<HTMLCanvasElement>('gen-chart');
    const width = chartWidth(canvas);
    const height = Math.round(Math.min(520, Math.max(380, width * 0.6)));
    const ctx = scaledContext(canvas, width, height);
    if (!ctx) return;
    const colours = dark() ? { ...DARK, rules: RULE_DARK } : { ...LIGHT, rules: RULE_LIGHT };
    paintCanvas(ctx, layoutGeneralisation(points, width, height, colours, (v) => fixedNumber(v, 1, marks()), measureText));
  }

  function showProgress(): void {
    $('gen-progress-box').hidden = !running;
    const bar = $<HTMLProgressElement>('gen-progress');
    bar.max = Math.max(1, progress.total);
    bar.value = progress.done;
    button('gen-measure').disabled = running;
    button('gen-cancel').disabled = !running;
  }

  // What a diverged Delta rule did, at the first count where it did.
  function divergence(done: readonly GeneralisationPoint[], at: number): string | null {
    const first = done.find((p) => p.diverged);
    if (!first) return null;
    return tr(W, 'The Delta rule diverged at %1 exemplars per prototype: its rate %2 is above what those patterns bear (bound B = %3).', plainInteger(first.perPrototype), generalNumber(at, marks()), generalNumber(first.bound, marks()));
  }

  async function measure(): Promise<void> {
    if (running) return;
    const asked = request();
    running = true;
    progress = { done: 0, total: 0 };
    message = null;
    refusal = null;
    say();
    showProgress();
    try {
      const end = await engine.generalisation(asked, (p) => {
        progress = p;
        showProgress();
      });
      if (end.kind === 'refused') {
        refusal = end;
        message = () => generalisationRefusalWords(end);
      } else if (end.kind === 'done') {
        const done = end.points;
        points = done;
        rate = asked.rate ?? 0;
        const at = rate;
        if (done.some((p) => p.diverged)) message = () => divergence(done, at) ?? '';
      }
      // cancelled: the chart before stays as it was
    } catch (e) {
      message = () => requestFailureText(e);
    } finally {
      running = false;
      showProgress();
      say();
      draw();
    }
  }

  async function saveCsv(): Promise<void> {
    try {
      const csv = await engine.generalisationCsv();
      if (csv !== null) download('generalisation.csv', new Blob([csv], { type: 'text/csv' }));
    } catch (e) {
      message = () => requestFailureText(e);
      say();
    }
  }

  button('gen-measure').addEventListener('click', () => void measure());
  button('gen-cancel').addEventListener('click', () => engine.cancelGeneralisation());
  button('gen-save-csv').addEventListener('click', () => void saveCsv());
  showProgress();
  draw();

  return {
    translate(): void {
      showProgress();
      draw();
      say();
      // The engine's own sentence on show is worded again in the new language.
      void engine.generalisationLanguage(engineTexts(GeneralisationContexts)).then(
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
  };
}
