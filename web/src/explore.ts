// The exploring part of the page: a damaged cue presented to a damaged copy of the trained
// memory, and the degradation curve made in the engine's worker. It reads its controls, asks the
// engine and words the answers as the exploring screen does; every number comes from the engine.

import { download } from './download';
import type { CueDamage, CurveDamage, CurvePoint, EngineClient, ExploreAnswer, ExploreRefusal, ExploreView, WeightDamage, WordedAgain } from './engine/api';
import { DARK, LIGHT, type Shape, paintCanvas, toSvg } from './chart';
import { CURVE_DARK, CURVE_LIGHT, type CurveColours, curvePointAt, layoutCurve } from './curve';
import {
  cueCellWords,
  curvePointWords,
  curveTitle,
  failureWords,
  distanceWords,
  finalSseWords,
  levelTitle,
  nextCell,
  readLevels,
  recallWords,
  refusalWords,
  shown,
} from './explore-wording';
import { language, tr } from './i18n';
import { requestFailureText } from './wording';
import { MARKS, plainInteger, readNumber } from './numbers';
import { hintonCell, hintonLayout } from './hinton';
import { CueDamageKinds, type DamageKind } from './link';
import { $, input, button, dark } from './dom';
import { chartWidth, measureText, scaledContext, shapesPng } from './canvas';
import { Readout } from './said';

const X = 'ExploreMemory';

const marks = () => MARKS[language()];

function checked(name: string): string {
  return document.querySelector<HTMLInputElement>(`input[name="${name}"]:checked`)?.value ?? '';
}

export interface Explorer {
  // the language changed: every text again; again: the engine's sentences in the new language
  translate(again?: WordedAgain): void;
  redraw(): void; // the page's size or colours changed
  memoryChanged(): void; // a problem was loaded, a run ended or the network was made new
  // A damage named by a link: the boxes set to it (the amount and seed the boxes hold where the
  // link names none) and the cue drawn or the weights damaged.
  damage(kind: DamageKind, amount: number | undefined, seed: string | undefined): Promise<void>;
  // The damage the exploring part shows, as a link carries it; none when it shows no damage or
  // one a link cannot carry (input units, cue values clicked).
  damageShown(): { damage: DamageKind; amount: number; damageSeed: string } | undefined;
  // A curve named by a link: the boxes set to it (what the link leaves out stays as the boxes
  // hold it) and the curve drawn; done when it is drawn, refused or cancelled.
  curve(kind: DamageKind, levels: [number, number, number] | undefined, trials: number | undefined, seed: string | undefined): Promise<void>;
  // The settings of the curve on show, as a link carries them; none before a curve is drawn.
  curveShown(): CurveShown | undefined;
}

export interface CurveShown {
  curve: DamageKind;
  levels: [number, number, number];
  trials: number;
  damageSeed: string;
}

export function mountExplore(engine: EngineClient, fileName: () => string): Explorer {
  let view: ExploreView | null = null;
  let message: (() => string) | null = null;
  let curveMessage: (() => string) | null = null;
  let curveRefusal: ExploreRefusal | null = null;
  let curve: CurvePoint[] = [];
  let curveDamage: CurveDamage = 'flip';
  let curving = false;
  let progress = { done: 0, total: 0 };
  let focusCell = 0;
  let curveShapes: Shape[] = [];
  let pointShown = -1;
  let held: { damage: DamageKind; amount: number; damageSeed: string } | undefined;
  let curveHeld: CurveShown | undefined;
  // Said to a screen reader when the student asked for them (a cue, a damage, a key on the
  // curve), not when a run or the language rewrote them, nor under the pointer.
  const recallReadout = new Readout($('x-readouts'), $('x-said'));
  const curveReadout = new Readout($('x-curve-point'), $('x-curve-said'));

  function say(id: string, words: (() => string) | null): void {
    const element = $(id);
    element.textContent = words ? words() : '';
    element.hidden = !words;
  }

  // An answer of the engine: the exploration as it stands, or why the request was not done.
  function take(answer: ExploreAnswer, seedDrawn = false): void {
    if (answer.kind === 'refused') {
      const refusal: ExploreRefusal = answer;
      message = () => refusalWords(refusal);
      if (refusal.refusal === 'untrained') view = null;
      // The pattern box shows the pattern drawn again, as the screen does after a refusal.
      if (refusal.refusal === 'pattern' && view) input('x-pattern').value = plainInteger(view.pattern);
    } else {
      view = answer;
      message = null;
      // The seed the cue was just drawn from (New Draw's next one); every other answer leaves the
      // box as the student left it.
      if (seedDrawn) input('x-seed').value = answer.seed;
    }
    showView();
  }

  function failed(e: unknown): void {
    const failure = (e as { failure?: { number: number; description: string } }).failure;
    message = () => (failure ? failureWords(failure) : requestFailureText(e));
    showView();
  }

  async function ask(request: () => Promise<ExploreAnswer>, seedDrawn = false): Promise<void> {
    try {
      take(await request(), seedDrawn);
    } catch (e) {
      failed(e);
    }
    // A refusal is said by its message; the readouts it leaves are not said again.
    if (view && !message) {
      const r = recallWords(view, marks());
      recallReadout.say([r.cosine, r.sse, r.recalled].filter(Boolean).join('; '));
    }
  }

  function amountOf(id: string): number | null {
    return readNumber(input(id).value, language());
  }

  // What a link is to carry after a damage was asked for: the damage when the engine made it.
  function hold(kind: DamageKind, amount: number | null, seed: () => string): void {
    held = view && !message && amount !== null && Number.isFinite(amount) ? { damage: kind, amount, damageSeed: seed() } : undefined;
  }

  async function drawCue(newDraw: boolean): Promise<void> {
    const n = readNumber(input('x-pattern').value, language());
    const pattern = n === null || !Number.isInteger(n) ? 0 : n;
    const kind = checked('x-cue-kind') as CueDamage;
    const amount = amountOf('x-cue-amount');
    await ask(() => engine.drawCue(pattern, kind, amount, input('x-seed').value, newDraw), true);
    // The seed box now holds the seed this cue was drawn from.
    hold(kind, pattern === 1 ? amount : null, () => input('x-seed').value);
  }

  async function damageWeights(): Promise<void> {
    const kind = checked('x-weight-kind');
    if (kind === 'units') {
      await ask(() => engine.removeInputUnits(input('x-units').value));
      held = undefined;
      return;
    }
    const amount = amountOf('x-weight-amount');
    const seed = input('x-seed').value;
    await ask(() => engine.damageWeights(kind as WeightDamage, amount, seed));
    hold(kind as DamageKind, amount, () => seed);
  }

  // ------------------------------------------------------------ the cue, the recall, the picture

  function showView(): void {
    say('x-message', message);
    const cells = $('x-cue');
    const readouts = view ? recallWords(view, marks()) : { cosine: '', sse: '', recalled: '', wrong: false };
    $('x-cosine').textContent = readouts.cosine;
    $('x-sse').textContent = readouts.sse;
    $('x-recalled').textContent = readouts.recalled;
    $('x-recalled').classList.toggle('wrong', readouts.wrong);
    $('x-final').textContent = view ? finalSseWords(view, marks()) : '';
    $('x-distance').textContent = view ? distanceWords(view, marks()) : '';
    $('x-picture-box').hidden = !view;
    if (!view) {
      cells.replaceChildren();
      return;
    }
    const v = view;
    focusCell = Math.min(focusCell, Math.max(0, v.inputs - 1));
    const scale = Math.max(...v.cue.map((c) => (Number.isFinite(c) ? Math.abs(c) : 0)), 1e-300);
    const buttons: HTMLButtonElement[] = [];
    for (let k = 0; k < v.inputs; ++k) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = `cue-cell mark${v.marks[k]}`;
      b.tabIndex = k === focusCell ? 0 : -1;
      b.dataset.unit = String(k + 1);
      b.setAttribute('aria-label', cueCellWords(k + 1, v.cue[k], v.marks[k], marks()));
      b.title = b.getAttribute('aria-label')!;
      const square = document.createElement('span');
      square.className = v.cue[k] >= 0 ? 'sq filled' : 'sq outlined';
      const size = Math.round(Math.sqrt(Math.min(1, Math.abs(v.cue[k]) / scale)) * 14);
      square.style.width = square.style.height = `${size}px`;
      square.setAttribute('aria-hidden', 'true');
      b.append(square);
      buttons.push(b);
    }
    cells.replaceChildren(...buttons);
    drawPicture();
  }

  // The response (A), the desired output (D) and the copy's weights, on the trained weights' scale.
  function drawPicture(): void {
    const canvas = $<HTMLCanvasElement>('x-picture');
    if (!view) return;
    const v = view;
    const box = canvas.parentElement!;
    const width = Math.max(240, Math.min(720, Math.floor(box.clientWidth) - 10));
    const labelSpace = 28;
    const layout = hintonLayout(v.inputs, v.outputs, width - labelSpace, Math.max(120, Math.min(480, width)));
    const cell = layout.cell;
    // The weights view's key: what a full square is and, on a large problem, what a square stands
    // for (the blocks follow the page's width).
    const W = (text: string, ...args: (string | number)[]): string => tr('ExamineWeights', text, ...args);
    $('x-picture-key').textContent =
      W('Largest |weight|: %1 (a full square).', shown(v.largestWeight, marks())) +
      (layout.block > 1 ? ` ${W('Each square stands for a block of %1 x %1 connections and shows its largest weight.', layout.block)}` : '');
    const rowsTop = 2 * cell + 16;
    const height = rowsTop + layout.cellsDown * cell + 4;
    const ctx = scaledContext(canvas, width, height);
    if (!ctx) return;
    const colours = dark() ? DARK : LIGHT;
    ctx.fillStyle = colours.background;
    ctx.fillRect(0, 0, width, height);
    const square = (x: number, y: number, value: number, scale: number): void => {
      if (!Number.isFinite(value) || value === 0 || !(scale > 0)) return;
      const size = Math.max(1, Math.sqrt(Math.min(1, Math.abs(value) / scale)) * (cell - 2));
      const left = x + (cell - size) / 2;
      const top = y + (cell - size) / 2;
      if (value > 0) {
        ctx.fillStyle = colours.text;
        ctx.fillRect(left, top, size, size);
      } else {
        ctx.strokeStyle = colours.text;
        ctx.lineWidth = 1;
        ctx.strokeRect(left + 0.5, top + 0.5, Math.max(0, size - 1), Math.max(0, size - 1));
      }
    };
    ctx.fillStyle = colours.text;
    ctx.font = '12px system-ui, "Liberation Sans", Arial, sans-serif';
    // Each row on the scale of its own largest value: a response far larger than the desired
    // output would otherwise leave the desired output too small to see.
    const largest = (values: number[]): number => Math.max(...values.map((d) => (Number.isFinite(d) ? Math.abs(d) : 0)), 1e-300);
    const rows: [string, number[]][] = [
      ['A', v.recall?.response ?? []],
      ['D', v.recall?.desired ?? []],
    ];
    rows.forEach(([label, values], r) => {
      const y = r * (cell + 4) + 4;
      const scale = largest(values);
      ctx.fillStyle = colours.text;
      ctx.fillText(label, 4, y + cell / 2 + 4);
      for (let c = 0; c < layout.cellsAcross; ++c) {
        const { value } = hintonCell({ ...layout, rows: 1 }, values, 0, c);
        ctx.strokeStyle = colours.axis;
        ctx.strokeRect(labelSpace + c * cell + 0.5, y + 0.5, cell - 1, cell - 1);
        square(labelSpace + c * cell, y, value, scale);
      }
    });
    ctx.fillStyle = colours.text;
    ctx.fillText('W', 4, rowsTop + 12);
    for (let r = 0; r < layout.cellsDown; ++r)
      for (let c = 0; c < layout.cellsAcross; ++c) square(labelSpace + c * cell, rowsTop + r * cell, hintonCell(layout, v.connections, r, c).value, v.largestWeight);
  }

  const cues = $('x-cue');
  cues.addEventListener('click', (event) => {
    const target = (event.target as HTMLElement).closest<HTMLButtonElement>('button.cue-cell');
    if (!target) return;
    const unit = Number(target.dataset.unit);
    focusCell = unit - 1;
    // A cue changed by hand is no longer the drawn one a link could name.
    if (held && CueDamageKinds.includes(held.damage)) held = undefined;
    void ask(() => engine.cycleCue(unit, unit)).then(() => cues.querySelector<HTMLButtonElement>(`button[data-unit="${unit}"]`)?.focus());
  });
  cues.addEventListener('keydown', (event) => {
    const target = (event.target as HTMLElement).closest<HTMLButtonElement>('button.cue-cell');
    if (!target || !view) return;
    const next = nextCell(event.key, Number(target.dataset.unit) - 1, view.inputs);
    if (next === null) return;
    event.preventDefault();
    focusCell = next;
    for (const b of cues.querySelectorAll<HTMLButtonElement>('button.cue-cell')) b.tabIndex = Number(b.dataset.unit) - 1 === next ? 0 : -1;
    cues.querySelector<HTMLButtonElement>(`button[data-unit="${next + 1}"]`)?.focus();
  });

  button('x-present').addEventListener('click', () => void drawCue(false));
  button('x-new-draw').addEventListener('click', () => void drawCue(true));
  button('x-damage').addEventListener('click', () => void damageWeights());
  button('x-restore').addEventListener('click', () => {
    if (held && !CueDamageKinds.includes(held.damage)) held = undefined;
    void ask(() => engine.restoreWeights());
  });
  for (const choice of document.querySelectorAll<HTMLInputElement>('input[name="x-weights"]'))
    choice.addEventListener('change', () => {
      held = undefined;
      // The curve was the other weights': neither shown nor saved as these ones'.
      curve = [];
      curveHeld = undefined;
      drawCurve();
      void ask(() => engine.exploreWeights(checked('x-weights') === 'least-squares'));
    });
  // The input units box chooses its own kind of damage when it is typed in.
  input('x-units').addEventListener('input', () => {
    input('x-kind-units').checked = true;
  });

  // ------------------------------------------------------------ the degradation curve

  function curveColours(light = !dark()): CurveColours {
    return light ? { ...LIGHT, ...CURVE_LIGHT } : { ...DARK, ...CURVE_DARK };
  }

  function shapes(width: number, height: number, colours: CurveColours): Shape[] {
    return layoutCurve(
      curve,
      width,
      height,
      {
        title: curveTitle(curveDamage),
        xTitle: levelTitle(curveDamage),
        yTitle: tr(X, 'Cosine and fraction recalled'),
        cosineKey: tr(X, 'mean cosine(A, D)'),
        barsKey: tr(X, '\u00b1 one sd'),
        recalledKey: tr(X, 'fraction recalled'),
        number: (v) => shown(v, marks()),
      },
      colours,
      measureText,
    );
  }

  function drawCurve(): void {
    const has = curve.length > 0;
    $('x-curve-box').hidden = !has;
    $('x-curve-note').hidden = has;
    for (const id of ['x-save-csv', 'x-save-png', 'x-save-svg']) button(id).disabled = !has || curving;
    if (!has) {
      curveReadout.show('');
      curveReadout.hush();
      return;
    }
    const canvas = $<HTMLCanvasElement>('x-curve');
    const width = chartWidth(canvas);
    // On a phone the legend takes three lines: a taller canvas keeps the curves readable below it.
    const height = Math.round(Math.min(520, Math.max(width < 480 ? 340 : 260, width * 0.6)));
    const ctx = scaledContext(canvas, width, height);
    if (!ctx) return;
    curveShapes = shapes(width, height, curveColours());
    paintCanvas(ctx, curveShapes);
    sayCurvePoint(pointShown);
  }

  function sayCurvePoint(index: number): void {
    const p = curve[index] ?? curve[curve.length - 1];
    curveReadout.show(p ? curvePointWords(p, marks()) : '');
  }

  function showProgress(): void {
    $('x-progress-box').hidden = !curving;
    const bar = $<HTMLProgressElement>('x-progress');
    bar.max = Math.max(1, progress.total);
    bar.value = progress.done;
    button('x-draw-curve').disabled = curving;
    button('x-cancel').disabled = !curving;
  }

  async function runCurve(): Promise<void> {
    if (curving) return;
    const levels = readLevels(input('x-levels').value, language());
    const damage = checked('x-curve-kind') as CurveDamage;
    const trials = readNumber(input('x-trials').value, language());
    const seed = input('x-seed').value.trim();
    curving = true;
    progress = { done: 0, total: 0 };
    curveMessage = null;
    curveRefusal = null;
    say('x-curve-message', null);
    showProgress();
    drawCurve();
    try {
      const end = await engine.curve(
        { damage, ...levels, trials, seed: input('x-seed').value },
        (p) => {
          progress = p;
          showProgress();
        },
      );
      if (end.kind === 'refused') {
        curveRefusal = end;
        curveMessage = () => refusalWords(end);
      }
      else if (end.kind === 'done') {
        curve = end.points;
        curveDamage = damage;
        pointShown = -1;
        const { first, last, step } = levels;
        // What the engine took is what a link carries: the boxes' texts it read as these numbers.
        curveHeld =
          first !== null && last !== null && step !== null && trials !== null && /^\d+$/.test(seed)
            ? { curve: damage, levels: [first, last, step], trials, damageSeed: BigInt(seed).toString() }
            : undefined;
      }
      // cancelled: the curve before stays
    } catch (e) {
      const failure = (e as { failure?: { number: number; description: string } }).failure;
      curveMessage = () => tr(X, 'The curve could not be drawn: %1', failure ? failureWords(failure) : String(e));
    } finally {
      curving = false;
      showProgress();
      say('x-curve-message', curveMessage);
      drawCurve();
      $('x-curve-done').textContent = curve.length ? curveTitle(curveDamage) : '';
    }
  }

  const baseName = (): string => (fileName() || 'mnemra').replace(/\.[^.]*$/, '');

  async function saveCsv(): Promise<void> {
    try {
      const csv = await engine.curveCsv();
      if (typeof csv !== 'string') {
        curveMessage = () => refusalWords(csv);
        say('x-curve-message', curveMessage);
        return;
      }
      download(`${baseName()}-${curveDamage}.csv`, new Blob([csv], { type: 'text/csv' }));
    } catch (e) {
      failed(e);
    }
  }

  // The saved pictures are the light ones whatever the screen shows: they go on paper.
  const PictureWidth = 960;
  const PictureHeight = 640;

  async function savePng(): Promise<void> {
    const blob = await shapesPng(shapes(PictureWidth, PictureHeight, curveColours(true)), PictureWidth, PictureHeight);
    if (blob) download(`${baseName()}-${curveDamage}.png`, blob);
  }

  function saveSvg(): void {
    const svg = toSvg(shapes(PictureWidth, PictureHeight, curveColours(true)), PictureWidth, PictureHeight);
    download(`${baseName()}-${curveDamage}.svg`, new Blob([svg], { type: 'image/svg+xml' }));
  }

  button('x-draw-curve').addEventListener('click', () => void runCurve());
  button('x-cancel').addEventListener('click', () => engine.cancelCurve());
  button('x-save-csv').addEventListener('click', () => void saveCsv());
  button('x-save-png').addEventListener('click', () => void savePng());
  button('x-save-svg').addEventListener('click', () => saveSvg());
  const curveCanvas = $<HTMLCanvasElement>('x-curve');
  curveCanvas.addEventListener('pointermove', (event) => {
    const rect = curveCanvas.getBoundingClientRect();
    pointShown = curvePointAt(curve, curveShapes, event.clientX - rect.left) ?? -1;
    sayCurvePoint(pointShown);
  });
  curveCanvas.addEventListener('keydown', (event) => {
    const next = nextCell(event.key, pointShown < 0 ? curve.length - 1 : pointShown, curve.length);
    if (next === null) return;
    event.preventDefault();
    pointShown = next;
    sayCurvePoint(pointShown);
    curveReadout.say();
  });

  showProgress();
  drawCurve();

  // The boxes still holding their first numbers are written with the region's decimal mark,
  // as the training part's boxes are; a number the student typed stays as typed.
  let boxesLanguage = 'en' as ReturnType<typeof language>;
  function rewriteBoxes(): void {
    const before = MARKS[boxesLanguage];
    const now = marks();
    for (const [id, first] of [['x-weight-amount', 0.1]] as const)
      if (input(id).value === shown(first, before)) input(id).value = shown(first, now);
    const levels = (m: typeof now): string => [0, 1, 0.1].map((v) => shown(v, m)).join(':');
    if (input('x-levels').value === levels(before)) input('x-levels').value = levels(now);
    boxesLanguage = language();
  }

  return {
    translate(again?: WordedAgain): void {
      // A refusal of the curve's settings on show is the engine's last, worded again.
      if (again?.settings != null && curveRefusal?.refusal === 'settings') curveRefusal.sentence = again.settings;
      rewriteBoxes();
      recallReadout.hush();
      curveReadout.hush();
      showView();
      say('x-curve-message', curveMessage);
      drawCurve();
      $('x-curve-done').textContent = curve.length ? curveTitle(curveDamage) : '';
    },
    redraw(): void {
      if (view) drawPicture();
      drawCurve();
    },
    async damage(kind, amount, seed): Promise<void> {
      const cue = CueDamageKinds.includes(kind);
      const radio = document.querySelector<HTMLInputElement>(`input[name="${cue ? 'x-cue-kind' : 'x-weight-kind'}"][value="${kind}"]`);
      if (radio) radio.checked = true;
      if (amount !== undefined) input(cue ? 'x-cue-amount' : 'x-weight-amount').value = shown(amount, marks());
      if (seed !== undefined) input('x-seed').value = seed;
      if (cue) {
        input('x-pattern').value = plainInteger(1);
        await drawCue(false);
      } else await damageWeights();
    },
    damageShown() {
      return held;
    },
    async curve(kind, levels, trials, seed): Promise<void> {
      const radio = document.querySelector<HTMLInputElement>(`input[name="x-curve-kind"][value="${kind}"]`);
      if (radio) radio.checked = true;
      if (levels !== undefined) input('x-levels').value = levels.map((v) => shown(v, marks())).join(':');
      if (trials !== undefined) input('x-trials').value = plainInteger(trials);
      if (seed !== undefined) input('x-seed').value = seed;
      await runCurve();
    },
    curveShown() {
      return curveHeld;
    },
    memoryChanged(): void {
      held = undefined;
      curveHeld = undefined;
      void engine.explore().then(
        (answer) => {
          if (answer.kind === 'refused') {
            // Nothing to explore yet is no mistake of the student's: no message until asked.
            view = null;
            message = null;
            // The curve was the old network's: neither shown nor saved as the new one's.
            curve = [];
            showView();
            drawCurve();
          } else take(answer);
        },
        failed,
      );
    },
  };
}
