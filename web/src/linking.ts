// The page's controls to and from its address: opened from a link, the page takes the example,
// the settings and the section the link names and says in one sentence what it could not use;
// "Copy Link" writes the present state into the address and, where the browser lets it, onto the
// clipboard. The reading and writing of the address itself is link.ts's.

import { type DamageKind, type LinkState, linkFragment, parseLink } from './link';
import { generatorParts } from './editor-link';
import type { NumberMarks } from './engine/api';
import type { CurveShown } from './explore';
import { language, tr } from './i18n';
import { generalNumber, readNumber } from './numbers';

export interface LinkPage {
  examples: readonly string[];
  chooseExample: (name: string) => Promise<void>;
  marks: () => NumberMarks;
  // after the boxes or the chart's scale were set from the address
  settingsChanged: () => void;
  // a run with the settings the boxes hold, as "Start Training" starts it; done when it ended
  train: () => Promise<void>;
  // the exploring part's damage, after the run
  damage: (kind: DamageKind, amount: number | undefined, seed: string | undefined) => Promise<void>;
  // the problem the link's generator makes, loaded for training; answers the parts it ignored
  generate: (state: LinkState) => Promise<string[]>;
  // the degradation curve, after the run and the damage; done when it is drawn
  curve: (kind: DamageKind, levels: [number, number, number] | undefined, trials: number | undefined, seed: string | undefined) => Promise<void>;
  // the capacity run's settings into its boxes, and its curve measured when the link says so;
  // answers the parts it could not use
  capacity: (state: LinkState) => Promise<string[]>;
}

// The parts of a state that are the capacity run's.
function capacityParts(state: LinkState): LinkState {
  const parts: LinkState = {};
  for (const [name, value] of Object.entries(state)) if (name.startsWith('capacity') && value !== undefined) Object.assign(parts, { [name]: value });
  return parts;
}

const byId = <T extends HTMLElement>(id: string): T => {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element #${id}`);
  return element as T;
};
const box = (id: string): HTMLInputElement => byId<HTMLInputElement>(id);

// The page's sections by the names a link gives them: their ids, without "-card".
function sections(): Map<string, HTMLElement> {
  const found = new Map<string, HTMLElement>();
  for (const section of document.querySelectorAll<HTMLElement>('main > section[id]')) found.set(section.id.replace(/-card$/, ''), section);
  return found;
}

let ignoredShown: string[] = [];

function sayIgnored(): void {
  const note = byId('link-ignored');
  note.hidden = ignoredShown.length === 0;
  note.textContent = ignoredShown.length === 0 ? '' : tr('WebPage', 'Part of the address was ignored: %1.', ignoredShown.join(', '));
}

// Takes the page's state from its address when the page opens, and again when the student
// changes the address's fragment (a link to the same page followed from a lesson).
export async function openFromAddress(page: LinkPage): Promise<void> {
  followSections();
  window.addEventListener('hashchange', () => void takeAddress(page));
  await takeAddress(page);
}

async function takeAddress(page: LinkPage): Promise<void> {
  const views = sections();
  const { state, ignored } = parseLink(window.location.href, { examples: page.examples, views: [...views.keys()] });
  if (state.example !== undefined) await page.chooseExample(state.example);
  if (state.rule !== undefined) box(state.rule === 'delta' ? 'rule-delta' : 'rule-hebb').checked = true;
  if (state.rate !== undefined) box('rate').value = generalNumber(state.rate, page.marks());
  if (state.epochs !== undefined) {
    box('use-max').checked = true;
    box('sweeps').value = String(state.epochs);
  }
  if (state.print !== undefined) box('print-sweeps').value = String(state.print);
  if (state.log !== undefined) box('log').checked = state.log;
  page.settingsChanged();
  // A generator's problem is loaded after the example, in its place.
  if (generatorParts(state).length > 0) ignored.push(...(await page.generate(state)));
  // An amount or a seed means nothing without the damage (or, the seed, the curve) it is for, and
  // levels or trials nothing without a curve.
  const unused: [string, unknown][] = [];
  if (state.damage === undefined) unused.push(['amount', state.amount]);
  if (state.damage === undefined && state.curve === undefined) unused.push(['damage-seed', state.damageSeed]);
  if (state.curve === undefined) unused.push(['levels', state.levels?.join(':')], ['trials', state.trials]);
  for (const [name, value] of unused) if (value !== undefined) ignored.push(`${name}=${value}`);
  ignoredShown = ignored;
  sayIgnored();
  if (state.train) await page.train();
  if (state.damage !== undefined) await page.damage(state.damage, state.amount, state.damageSeed);
  if (state.curve !== undefined) await page.curve(state.curve, state.levels, state.trials, state.damageSeed);
  if (Object.keys(capacityParts(state)).length > 0) {
    const unusable = await page.capacity(capacityParts(state));
    if (unusable.length > 0) {
      ignoredShown = [...ignoredShown, ...unusable];
      sayIgnored();
    }
  }
  if (state.view !== undefined) {
    sectionInUse = state.view;
    const section = views.get(state.view);
    section?.scrollIntoView({ block: 'start' });
    // The keyboard starts there too: the section's heading takes the focus once.
    const heading = section?.querySelector<HTMLElement>('h2');
    if (heading) {
      heading.tabIndex = -1;
      heading.focus({ preventScroll: true });
    }
  }
}

// The section the student worked in last (where the focus or a click went), as the one to open.
let sectionInUse: string | undefined;
function followSections(): void {
  const note = (target: EventTarget | null) => {
    const section = target instanceof Element ? target.closest<HTMLElement>('main > section[id]') : null;
    if (section) sectionInUse = section.id.replace(/-card$/, '');
  };
  document.addEventListener('focusin', (e) => note(e.target));
  document.addEventListener('pointerdown', (e) => note(e.target));
}

// The present state as the address carries it: what the boxes hold when they hold a number, the
// example when the problem is one (a file from the student's disk cannot travel in a link), and
// the exploring part's damage with the run it needs before it; a generator's problem as the
// generator's parts; the curve on show.
export function currentState(
  example: string,
  damage?: { damage: DamageKind; amount: number; damageSeed: string },
  generator?: LinkState,
  curve?: CurveShown,
  capacity?: LinkState,
): LinkState {
  const state: LinkState = {};
  if (generator) Object.assign(state, generator);
  else if (example) state.example = example;
  state.rule = box('rule-delta').checked ? 'delta' : 'hebb';
  const lang = language();
  const rate = readNumber(box('rate').value, lang);
  if (rate !== null && Number.isFinite(rate)) state.rate = rate;
  const epochs = readNumber(box('sweeps').value, lang);
  if (box('use-max').checked && epochs !== null && Number.isInteger(epochs) && epochs >= 1 && epochs <= 2147483647) state.epochs = epochs;
  const print = readNumber(box('print-sweeps').value, lang);
  if (print !== null && Number.isInteger(print) && print >= 1 && print <= 2147483647) state.print = print;
  if (sectionInUse !== undefined) state.view = sectionInUse;
  if (box('log').checked) state.log = true;
  if (damage) Object.assign(state, { train: true }, damage);
  // One seed box serves the damage and the curve: a curve drawn from another seed than the
  // damage's cannot travel beside it.
  if (curve && (!damage || damage.damageSeed === curve.damageSeed)) Object.assign(state, { train: true }, curve);
  // The capacity run's settings when its section was the one in use or its curve is on show.
  if (capacity && (sectionInUse === 'capacity' || capacity.capacity)) Object.assign(state, capacityParts(capacity));
  return state;
}

export async function copyLink(
  example: string,
  damage?: { damage: DamageKind; amount: number; damageSeed: string },
  generator?: LinkState,
  curve?: CurveShown,
  capacity?: LinkState,
): Promise<void> {
  const fragment = linkFragment(currentState(example, damage, generator, curve, capacity));
  try {
    // The link's settings live in the fragment; a query it was opened with goes, so that its
    // older values do not stand beside the new ones.
    window.history.replaceState(null, '', `${window.location.pathname}${fragment}`);
  } catch {
    // A page from file:// may not change more than its fragment.
    window.history.replaceState(null, '', fragment || '#');
  }
  ignoredShown = [];
  sayIgnored();
  let copied = false;
  try {
    await navigator.clipboard.writeText(window.location.href);
    copied = true;
  } catch {
    copied = false;
  }
  byId('link-copied').textContent = copied
    ? tr('WebPage', "The link to this page's state is on the clipboard and in the address bar.")
    : tr('WebPage', "The link to this page's state is in the address bar: copy it from there.");
}

// The notes in the language just chosen.
export function retranslateLinkNotes(): void {
  sayIgnored();
  const copied = byId('link-copied');
  if (copied.textContent) copied.textContent = '';
}
