// The part of the page that makes a problem, as the desktop's problem editor does: one pattern's
// cells at a time, the sizes, the patterns added, removed and moved, the generators with their
// seeds, the rank and the Delta rule's rate bound, the cosines of the inputs; undo and redo;
// saved as a training file, or handed straight to the training above. The engine makes every
// problem and words every sentence; the page keeps the problems of the undo steps.

import { download } from './download';
import type { Coding, EditAnswer, EditOperation, EditorAnalysis, EditorClient, EditorProblem, EditorSide, GenerateEntry, GeneratorKind } from './engine/api';
import { EditHistory, sameBits } from './editor-history';
import { generatorLink, generatorParts, generatorRequest } from './editor-link';
import { engineTexts, language, tr } from './i18n';
import type { LinkState } from './link';
import { MARKS, fixedNumber, generalNumber, plainInteger, readNumber } from './numbers';
import { requestFailureText } from './wording';
import { $, input, button } from './dom';
import { scaledContext } from './canvas';
import { Readout, showText } from './said';

const P = 'ProblemEditor';
const G = 'editor::PatternGrid';
// Cells are edited by hand up to this many units a side, as on the desktop; larger patterns are
// made by the generators.
const MaxEditableUnits = 64;

const marks = () => MARKS[language()];

function checked(name: string): string {
  return document.querySelector<HTMLInputElement>(`input[name="${name}"]:checked`)?.value ?? '';
}

export interface EditorPage {
  // The problem made, handed to the training as a training file of that name and text; generator:
  // the link's parts that make it again, when it is a generator's problem as generated.
  train(fileName: string, text: string, generator: LinkState | undefined): Promise<boolean>;
  // The training file the training has loaded (its name and text), if any.
  loaded(): { fileName: string; text: string | Uint8Array } | null;
}

export interface ProblemEditorPart {
  translate(): void; // the language changed
  loadedChanged(): void; // the training loaded another problem
  redraw(): void; // the page's size or colours changed
  // The generator a link names: made and handed to the training. Answers the link's parts that
  // were ignored (all of the generator's when it cannot be made).
  openGenerator(state: LinkState): Promise<string[]>;
}

// The columns a pattern of that many units is drawn in: up to 8 one row; more, the largest
// divisor no larger than its square root (a 6 x 5 digit as it looks), a prime its square root
// rounded up.
export function naturalColumns(units: number): number {
  if (units <= 8) return Math.max(1, units);
  const root = Math.floor(Math.sqrt(units));
  for (let d = root; d > 1; --d) if (units % d === 0) return d;
  return Math.ceil(Math.sqrt(units));
}

export function mountEditor(engine: EditorClient, page: EditorPage): ProblemEditorPart {
  let history: EditHistory | null = null;
  let pattern = 0;
  let analysis: EditorAnalysis | null = null;
  // The request last generated from and the problem it made: the link carries the request while
  // the problem is still that one.
  let generated: { entry: GenerateEntry; problem: EditorProblem } | null = null;
  let prototypes: EditorProblem | null = null;
  // The file the problem is saved and trained as: a new problem's, or the one opened.
  let fileName = 'problem.net';
  let message: (() => string) | null = null;
  // The engine's sentence on show, asked again in a new language (the same request is refused again).
  let askAgain: (() => Promise<string | null>) | null = null;
  let cosineCursor = { p: 0, q: 0 };
  // The cosine under the pointer is shown; the one a key reaches is said too.
  const cosineReadout = new Readout($('e-cosine-readout'), $('e-cosine-said'));
  let busy = Promise.resolve();

  const ready = (async () => {
    await engine.editorLanguage(editorTexts());
    history = new EditHistory(await engine.newProblem());
    await changed(true);
  })().catch((e: unknown) => say(() => requestFailureText(e)));
  // An edit asked for while the page opens waits for the first problem.
  busy = ready;
  // Sizes typed and not yet applied stay as typed whenever a problem is shown: the first problem
  // may arrive after the student has begun typing.
  const typedSizes = new Set<string>();

  function editorTexts(): Record<string, string | string[]> {
    return engineTexts([P])[P] ?? {};
  }

  function say(words: (() => string) | null, again: (() => Promise<string | null>) | null = null): void {
    message = words;
    askAgain = again;
    const element = $('e-message');
    element.textContent = words ? words() : '';
    element.hidden = !words;
  }

  // One request at a time, in the order asked: a second click waits for the first's problem.
  function queued(work: () => Promise<void>): Promise<void> {
    busy = busy.then(work).catch((e: unknown) => say(() => requestFailureText(e)));
    return busy;
  }

  function problem(): EditorProblem | null {
    return history?.problem ?? null;
  }

  function valueAt(p: EditorProblem, side: EditorSide, unit: number): number {
    return p.values[pattern * (p.inputs + p.outputs) + (side === 'input' ? unit : p.inputs + unit)];
  }

  // ------------------------------------------------------------ showing the problem

  // first: the problem the page opens with, which must not write into a box the student is in.
  async function changed(first = false): Promise<void> {
    const p = problem();
    if (!p) return;
    pattern = Math.max(0, Math.min(pattern, p.patterns - 1));
    showSizes(p, first);
    showPatterns(p);
    drawGrid();
    button('e-undo').disabled = !history!.canUndo();
    button('e-redo').disabled = !history!.canRedo();
    analysis = await engine.analyse(p, marks());
    showAnalysis();
  }

  function showSizes(p: EditorProblem, first = false): void {
    for (const [id, value] of [
      ['e-inputs', p.inputs],
      ['e-outputs', p.outputs],
      ['e-patterns', p.patterns],
    ] as const) {
      const box = input(id);
      if (typedSizes.has(id) || (first && document.activeElement === box)) continue;
      box.value = plainInteger(value);
    }
  }

  function showPatterns(p: EditorProblem): void {
    const select = $<HTMLSelectElement>('e-pattern');
    if (select.options.length !== p.patterns) {
      select.replaceChildren();
      for (let k = 1; k <= p.patterns; ++k) select.append(new Option(tr(P, 'Pattern %1', plainInteger(k)), String(k - 1)));
    }
    select.value = String(pattern);
    select.disabled = p.patterns === 0;
  }

  function showAnalysis(): void {
    // A live region: an edit that leaves a sentence as it was does not have it read again.
    showText($('e-verdict'), analysis?.verdict ?? '');
    showText($('e-rank'), analysis?.rank ?? '');
    showText($('e-rate'), analysis?.rate ?? '');
    showText($('e-spectrum'), analysis?.spectrum ?? '');
    drawCosines();
  }

  // The cell's look: black +1, white -1, grey 0, and shades between; its text stays readable.
  function paintCell(cell: HTMLElement, value: number): void {
    const shade = Number.isFinite(value) ? Math.round(((1 - Math.max(-1, Math.min(1, value))) / 2) * 255) : 128;
    cell.style.background = `rgb(${shade}, ${shade}, ${shade})`;
    cell.style.color = shade >= 118 ? '#000000' : '#ffffff';
  }

  function cellName(side: EditorSide, unit: number, text: string): string {
    return `${tr(G, side === 'input' ? 'Input %1' : 'Desired output %1', plainInteger(unit + 1))}: ${text}`;
  }

  function drawGrid(): void {
    const p = problem();
    const note = $('e-grid-note');
    const grid = $('e-grid');
    if (!p || p.patterns === 0 || p.inputs > MaxEditableUnits || p.outputs > MaxEditableUnits) {
      grid.hidden = true;
      note.hidden = false;
      note.textContent = !p || p.patterns === 0
        ? tr(G, 'The problem has no patterns.')
        : tr(G, 'Patterns of more than %1 units a side are made with the generators.', plainInteger(MaxEditableUnits));
      return;
    }
    grid.hidden = false;
    note.hidden = true;
    $('e-input-h').textContent = tr(G, 'Input Of Pattern %1', plainInteger(pattern + 1));
    $('e-output-h').textContent = tr(G, 'Desired Output Of Pattern %1', plainInteger(pattern + 1));
    const columns = naturalColumns(Math.max(p.inputs, p.outputs));
    for (const side of ['input', 'output'] as const) {
      const box = $(`e-${side}-cells`);
      box.style.setProperty('--columns', String(columns));
      const units = side === 'input' ? p.inputs : p.outputs;
      // The cells are kept where their number stays, so that a cell being typed into (a box in its
      // place) and the focus stay while an earlier request's answer is drawn.
      if (Number(box.dataset.units) !== units) {
        box.dataset.units = String(units);
        const cells: HTMLElement[] = [];
        for (let unit = 0; unit < units; ++unit) {
          const cell = document.createElement('button');
          cell.type = 'button';
          cell.className = 'cell';
          cell.dataset.side = side;
          cell.dataset.unit = String(unit);
          cells.push(cell);
        }
        box.replaceChildren(...cells);
      }
      for (const cell of box.querySelectorAll<HTMLButtonElement>('button.cell')) {
        const unit = Number(cell.dataset.unit);
        const value = valueAt(p, side, unit);
        cell.textContent = generalNumber(value, marks());
        cell.setAttribute('aria-label', cellName(side, unit, cell.textContent));
        paintCell(cell, value);
      }
    }
  }

  // ------------------------------------------------------------ edits

  // An edit asked of the engine: the problem after it is one undo step, a refusal is said.
  function edit(operation: EditOperation, select?: (p: EditorProblem) => number): Promise<void> {
    return queued(async () => {
      const p = problem();
      if (!p) return;
      const answer: EditAnswer = await engine.edit(p, operation);
      if (answer.kind === 'refused') {
        const sentence = answer.sentence;
        say(() => sentence, async () => {
          const again = await engine.edit(p, operation);
          return again.kind === 'refused' ? again.sentence : null;
        });
        await changed();
        return;
      }
      say(null);
      // A copy or a move of a pattern is a step even when it changes no value.
      history!.push(answer.problem, operation[0] === 'duplicatePattern' || operation[0] === 'movePattern');
      if (select) pattern = select(answer.problem);
      await changed();
    });
  }

  function countBox(id: string): number | null {
    return readNumber(input(id).value, language());
  }

  function applySizes(): Promise<void> {
    typedSizes.clear();
    return edit(['resize', countBox('e-inputs'), countBox('e-outputs'), countBox('e-patterns')]);
  }

  function cellOf(target: EventTarget | null): { side: EditorSide; unit: number } | null {
    const cell = target instanceof HTMLElement ? target.closest<HTMLElement>('.cell') : null;
    if (!cell || cell.dataset.side === undefined) return null;
    return { side: cell.dataset.side as EditorSide, unit: Number(cell.dataset.unit) };
  }

  // Typing over a cell: a box in its place; Enter sets the value, Escape (or leaving) keeps it.
  function beginTyping(cell: HTMLElement, where: { side: EditorSide; unit: number }, text: string): void {
    const box = document.createElement('input');
    box.type = 'text';
    box.className = 'cell';
    box.value = text;
    box.setAttribute('aria-label', cell.getAttribute('aria-label') ?? '');
    let done = false;
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        done = true;
        const typed = box.value.trim();
        box.replaceWith(cell);
        cell.focus();
        void edit(['setValue', where.side, pattern, where.unit, readNumber(typed, language()), typed]);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        done = true;
        box.replaceWith(cell);
        cell.focus();
      }
    });
    box.addEventListener('blur', () => {
      if (!done) box.replaceWith(cell);
    });
    cell.replaceWith(box);
    box.focus();
    box.setSelectionRange(box.value.length, box.value.length);
  }

  function gridKey(event: KeyboardEvent): void {
    const where = cellOf(event.target);
    const p = problem();
    if (!where || !p || !(event.target instanceof HTMLButtonElement)) return;
    const units = where.side === 'input' ? p.inputs : p.outputs;
    const columns = naturalColumns(Math.max(p.inputs, p.outputs));
    const moves: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -columns, ArrowDown: columns };
    if (event.key in moves) {
      event.preventDefault();
      const unit = where.unit + moves[event.key];
      if (unit >= 0 && unit < units) $(`e-${where.side}-cells`).querySelector<HTMLElement>(`[data-unit="${unit}"]`)?.focus();
      return;
    }
    if (!event.ctrlKey && !event.metaKey && !event.altKey && /^[-+0-9.,]$/.test(event.key)) {
      event.preventDefault();
      beginTyping(event.target, where, event.key);
    }
  }

  // ------------------------------------------------------------ generators

  function entry(): GenerateEntry {
    return {
      generator: (checked('e-kind') || 'random') as GeneratorKind,
      inputs: countBox('e-inputs'),
      outputs: countBox('e-outputs'),
      patterns: countBox('e-patterns'),
      seed: input('e-seed').value,
      overlap: countBox('e-overlap'),
      prototypes: countBox('e-prototypes'),
      perPrototype: countBox('e-per-prototype'),
      noise: countBox('e-noise'),
      auto: input('e-auto').checked,
      coding: (checked('e-coding') || 'as-made') as Coding,
    };
  }

  // The boxes as a link's request fills them.
  function showEntry(e: GenerateEntry): void {
    const number = (v: number | null) => (v === null ? '' : generalNumber(v, marks()));
    document.querySelector<HTMLInputElement>(`input[name="e-kind"][value="${e.generator}"]`)!.checked = true;
    input('e-inputs').value = number(e.inputs);
    input('e-outputs').value = number(e.outputs);
    input('e-patterns').value = number(e.patterns);
    input('e-seed').value = e.seed;
    if (e.overlap !== null) input('e-overlap').value = number(e.overlap);
    if (e.prototypes !== null) input('e-prototypes').value = number(e.prototypes);
    if (e.perPrototype !== null) input('e-per-prototype').value = number(e.perPrototype);
    if (e.noise !== null) input('e-noise').value = number(e.noise);
    input('e-auto').checked = e.auto;
    document.querySelector<HTMLInputElement>(`input[name="e-coding"][value="${e.coding}"]`)!.checked = true;
  }

  // Generate: true when the problem was made.
  async function generate(request: GenerateEntry): Promise<boolean> {
    const answer = await engine.generate(request);
    if (answer.kind === 'refused') {
      const sentence = answer.sentence;
      say(() => sentence, async () => {
        const again = await engine.generate(request);
        return again.kind === 'refused' ? again.sentence : null;
      });
      return false;
    }
    say(null);
    history!.push(answer.problem);
    typedSizes.clear();
    generated = { entry: request, problem: answer.problem };
    // A generated problem is a new one, saved and trained under a new problem's name.
    fileName = 'problem.net';
    // The prototypes belong to the exemplars just made; any other generator's problem has none.
    prototypes = answer.prototypes;
    pattern = 0;
    await changed();
    return true;
  }

  // The link's parts for the problem as it stands: the generator's while nothing was edited since.
  function generatorShown(): LinkState | undefined {
    const p = problem();
    return generated && p && sameBits(generated.problem, p) ? generatorLink(generated.entry) : undefined;
  }

  async function save(name: string, made: EditorProblem): Promise<void> {
    const text = await engine.netText(made);
    download(name, new Blob([text], { type: 'text/plain' }));
  }

  async function train(): Promise<void> {
    const p = problem();
    if (!p) return;
    const text = await engine.netText(p);
    await page.train(fileName, text, generatorShown());
  }

  // ------------------------------------------------------------ the cosine map

  function cosineSize(): { n: number; cell: number } {
    const n = analysis && analysis.cosines.length > 0 ? Math.round(Math.sqrt(analysis.cosines.length)) : 0;
    const room = Math.max(120, Math.min(360, ($('e-cosines').parentElement?.clientWidth ?? 360) - 10));
    return { n, cell: n === 0 ? 0 : Math.max(1, Math.min(28, Math.floor(room / n))) };
  }

  // Red +1, white 0, blue -1, as the desktop's map.
  function cosineColour(c: number): string {
    const t = Math.max(-1, Math.min(1, Number.isFinite(c) ? c : 0));
    const fade = Math.round(255 * (1 - Math.abs(t)));
    return t >= 0 ? `rgb(255, ${fade}, ${fade})` : `rgb(${fade}, ${fade}, 255)`;
  }

  function drawCosines(): void {
    const canvas = $<HTMLCanvasElement>('e-cosines');
    const { n, cell } = cosineSize();
    const box = canvas.parentElement!;
    box.hidden = n === 0;
    if (n === 0) {
      cosineReadout.show('');
      return;
    }
    const side = n * cell;
    const ctx = scaledContext(canvas, side, side);
    if (!ctx) return;
    for (let p = 0; p < n; ++p)
      for (let q = 0; q < n; ++q) {
        ctx.fillStyle = cosineColour(analysis!.cosines[p * n + q]);
        ctx.fillRect(q * cell, p * cell, cell, cell);
      }
    cosineCursor = { p: Math.min(cosineCursor.p, n - 1), q: Math.min(cosineCursor.q, n - 1) };
    if (document.activeElement === canvas && cell >= 3) {
      ctx.strokeStyle = getComputedStyle(document.body).getPropertyValue('--focus').trim() || '#0b57a6';
      ctx.lineWidth = 2;
      ctx.strokeRect(cosineCursor.q * cell + 1, cosineCursor.p * cell + 1, cell - 2, cell - 2);
    }
    readCosine(cosineCursor.p, cosineCursor.q);
  }

  function readCosine(p: number, q: number): void {
    const { n } = cosineSize();
    if (n === 0 || p < 0 || q < 0 || p >= n || q >= n) return;
    cosineReadout.show(tr('editor::CosineMap', 'Patterns %1 and %2: cosine %3', plainInteger(p + 1), plainInteger(q + 1),
      fixedNumber(analysis!.cosines[p * n + q], 3, marks())));
  }

  function cosineKey(event: KeyboardEvent): void {
    const { n } = cosineSize();
    const moves: Record<string, [number, number]> = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (n === 0 || !(event.key in moves)) return;
    event.preventDefault();
    const [dp, dq] = moves[event.key];
    cosineCursor = { p: Math.max(0, Math.min(n - 1, cosineCursor.p + dp)), q: Math.max(0, Math.min(n - 1, cosineCursor.q + dq)) };
    drawCosines();
    cosineReadout.say();
  }

  function cosinePointer(event: PointerEvent): void {
    const { cell } = cosineSize();
    if (cell === 0) return;
    const rect = (event.currentTarget as HTMLCanvasElement).getBoundingClientRect();
    readCosine(Math.floor((event.clientY - rect.top) / cell), Math.floor((event.clientX - rect.left) / cell));
  }

  // ------------------------------------------------------------ wiring

  function undo(): Promise<void> {
    return queued(async () => {
      if (history?.undo()) await changed();
    });
  }

  function redo(): Promise<void> {
    return queued(async () => {
      if (history?.redo()) await changed();
    });
  }

  button('e-apply').addEventListener('click', () => void applySizes());
  for (const id of ['e-inputs', 'e-outputs', 'e-patterns']) {
    input(id).addEventListener('input', () => typedSizes.add(id));
    input(id).addEventListener('keydown', (e) => {
      if (e.key === 'Enter') void applySizes();
    });
  }
  $<HTMLSelectElement>('e-pattern').addEventListener('change', () => {
    pattern = Number($<HTMLSelectElement>('e-pattern').value);
    drawGrid();
  });
  button('e-add').addEventListener('click', () => void edit(['addPattern', pattern], (p) => (p.patterns === 1 ? 0 : pattern + 1)));
  button('e-duplicate').addEventListener('click', () => void edit(['duplicatePattern', pattern], () => pattern + 1));
  button('e-remove').addEventListener('click', () => void edit(['removePattern', pattern]));
  button('e-up').addEventListener('click', () => {
    if (pattern > 0) void edit(['movePattern', pattern, pattern - 1], () => pattern - 1);
  });
  button('e-down').addEventListener('click', () => {
    const p = problem();
    if (p && pattern + 1 < p.patterns) void edit(['movePattern', pattern, pattern + 1], () => pattern + 1);
  });
  const grid = $('e-grid');
  grid.addEventListener('click', (e) => {
    const where = cellOf(e.target);
    if (where && e.target instanceof HTMLButtonElement) void edit(['cycle', where.side, pattern, where.unit]);
  });
  grid.addEventListener('keydown', gridKey);
  button('e-undo').addEventListener('click', () => void undo());
  button('e-redo').addEventListener('click', () => void redo());
  $('editor').addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    // A text box keeps its own undo of what is typed into it.
    if (e.target instanceof HTMLInputElement && e.target.type === 'text') return;
    const key = e.key.toLowerCase();
    if (key === 'z' && !e.shiftKey) {
      e.preventDefault();
      void undo();
    } else if (key === 'y' || (key === 'z' && e.shiftKey)) {
      e.preventDefault();
      void redo();
    }
  });
  button('e-generate').addEventListener('click', () => void queued(async () => void (await generate(entry()))));
  button('e-associate').addEventListener('click', () => void edit(['autoAssociate']));
  button('e-save').addEventListener('click', () =>
    void queued(async () => {
      const p = problem();
      if (p) await save(fileName, p);
    }),
  );
  button('e-save-prototypes').addEventListener('click', () =>
    void queued(async () => {
      if (!prototypes) {
        say(() => tr(P, 'There are no prototypes yet: choose Noisy Exemplars Of Prototypes and click Generate first.'));
        return;
      }
      await save('prototypes.net', prototypes);
    }),
  );
  button('e-train').addEventListener('click', () => void queued(train));
  // "Edit This Problem...": the problem the training loaded, to start again from (no undo steps).
  button('e-edit-loaded').addEventListener('click', () =>
    void queued(async () => {
      const loaded = page.loaded();
      if (!loaded || !history) return;
      const answer = await engine.openProblem(loaded.text);
      if (answer.kind === 'refused') {
        const sentence = answer.sentence;
        say(() => sentence);
        return;
      }
      say(null);
      history.reset(answer.problem);
      typedSizes.clear();
      fileName = loaded.fileName;
      generated = null;
      pattern = 0;
      await changed();
    }),
  );
  const canvas = $<HTMLCanvasElement>('e-cosines');
  canvas.addEventListener('keydown', cosineKey);
  canvas.addEventListener('focus', drawCosines);
  canvas.addEventListener('blur', drawCosines);
  canvas.addEventListener('pointermove', cosinePointer);
  canvas.addEventListener('pointerleave', () => readCosine(cosineCursor.p, cosineCursor.q));

  return {
    translate() {
      cosineReadout.hush();
      if (message) say(message, askAgain);
      void queued(async () => {
        await ready;
        await engine.editorLanguage(editorTexts());
        if (askAgain) {
          const again = askAgain;
          const sentence = await again();
          if (sentence !== null && askAgain === again) say(() => sentence, again);
        }
        // The pattern list's names and the grid's words in the new language.
        $<HTMLSelectElement>('e-pattern').replaceChildren();
        await changed();
      });
    },
    redraw() {
      drawCosines();
    },
    loadedChanged() {
      button('e-edit-loaded').disabled = page.loaded() === null;
    },
    async openGenerator(state: LinkState): Promise<string[]> {
      await ready;
      const request = generatorRequest(state);
      if (request === null) return generatorParts(state);
      let made = false;
      await queued(async () => {
        showEntry(request);
        made = await generate(request);
        if (made) await train();
      });
      if (!made) {
        // The link's generator is ignored, not said twice.
        say(null);
        return generatorParts(state);
      }
      return [];
    },
  };
}

export type { GeneratorKind };
