// The lesson book's links to the page, read with the page's own reader of its address: every
// link must open the page from where the lessons lie (the single file in the folder above them,
// as the built page, a school's web space and the installed copy keep it), name an example the
// page holds, and carry nothing the page would ignore; a link that draws a degradation curve
// must draw the one a sweep command of its page makes (the same training and the same sweep), so
// that the figures the page quotes from that command's CSV are what the link shows; and a link
// that measures a capacity curve must measure the one a --capacity command of its page makes (the
// same pool, sizes, seed, largest P, pools, rate and epochs). Used by the unit tests and, from the
// command line, by lessons_test:
//     node web/tests/lesson-links.mjs <folder of lesson pages>
// prints one line a fault and ends with status 1 when there is one.
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadTs } from './load-ts.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PageFromLessons = '../mnemra-razu.html';

// What the page offers, taken from what its build bundles: the examples folder and the page's
// sections.
export function pageChoices() {
  const examples = readdirSync(join(root, 'examples')).filter((name) => name.endsWith('.net'));
  const html = readFileSync(join(root, 'web', 'page', 'index.html'), 'utf8');
  const views = [...html.matchAll(/<section id="([^"]+)"/g)].map((m) => m[1].replace(/-card$/, ''));
  return { examples, views };
}

// The links of one page's Markdown that lead to the page: [text](target) with the page's file
// name in the target, with their line numbers.
export function pageLinks(markdown) {
  const found = [];
  markdown.split('\n').forEach((line, n) => {
    for (const m of line.matchAll(/\]\(([^)\s]*mnemra-razu\.html[^)\s]*)\)/g)) found.push({ line: n + 1, target: m[1] });
  });
  return found;
}

// The sweep commands of a page's `sh` blocks (lines joined at their backslashes), each as the
// settings a link names, with the batch mode's defaults for what the command leaves out, and the
// CSV it writes.
export function sweepCommands(markdown) {
  const found = [];
  for (const block of markdown.matchAll(/^```sh\n([\s\S]*?)^```/gm))
    for (const command of block[1].replace(/\\\n/g, ' ').split('\n')) {
      const words = command.trim().split(/\s+/);
      if (words[0] !== 'mnemra-razu' || !words.includes('--sweep')) continue;
      const option = (name, otherwise) => {
        const at = words.indexOf(name);
        return at < 0 ? otherwise : words[at + 1];
      };
      found.push({
        csv: option('--sweep-csv'),
        example: option('--batch'),
        rule: option('--rule', 'hebb'),
        rate: Number(option('--rate', '0.1')),
        epochs: Number(option('--max-epochs', '100')),
        curve: option('--sweep'),
        levels: option('--levels', '0:1:0.1').split(':').map(Number),
        trials: Number(option('--trials', '20')),
        seed: String(BigInt(option('--seed', '1'))),
      });
    }
  return found;
}

// A link's curve as a command makes it: what the link leaves out is what the page's boxes hold
// when it opens (the batch mode's defaults).
function linkCurve(state) {
  return {
    csv: undefined,
    example: state.example,
    rule: state.rule ?? 'hebb',
    rate: state.rate ?? 0.1,
    epochs: state.epochs ?? 100,
    curve: state.curve,
    levels: state.levels ?? [0, 1, 0.1],
    trials: state.trials ?? 20,
    seed: state.damageSeed ?? '1',
  };
}

const sameCurve = (a, b) => JSON.stringify({ ...a, csv: undefined }) === JSON.stringify({ ...b, csv: undefined });

// The sweep command of a page that makes the curve a link's state draws, if there is one.
export function curveCommand(markdown, state) {
  return sweepCommands(markdown).find((c) => sameCurve(c, linkCurve(state)));
}

// The commands of a page's `sh` blocks as words (lines joined at their backslashes), a loop's
// `for NAME in VALUES; do ... done` once for each of its values with $NAME put in.
function shellCommands(markdown) {
  const found = [];
  for (const block of markdown.matchAll(/^```sh\n([\s\S]*?)^```/gm)) {
    let loop = null;
    for (const line of block[1].replace(/\\\n/g, ' ').split('\n')) {
      const words = line.trim().split(/\s+/);
      const opens = line.trim().match(/^for (\w+) in ([^;]+); do$/);
      if (opens) loop = { name: opens[1], values: opens[2].trim().split(/\s+/) };
      else if (words[0] === 'done') loop = null;
      else if (loop) {
        const { name, values } = loop;
        for (const value of values) found.push(words.map((w) => w.replaceAll(`\${${name}}`, value).replaceAll(`$${name}`, value)));
      } else found.push(words);
    }
  }
  return found;
}

// The capacity commands of a page's `sh` blocks, each as the settings a link names, with the
// batch mode's defaults for what the command leaves out, and the CSV it writes.
export function capacityCommands(markdown) {
  const found = [];
  for (const words of shellCommands(markdown)) {
      if (words[0] !== 'mnemra-razu' || !words.includes('--capacity') || words.some((w) => w.includes('$'))) continue;
      const option = (name, otherwise) => {
        const at = words.indexOf(name);
        return at < 0 ? otherwise : words[at + 1];
      };
      const common = {
        csv: option('--capacity-csv'),
        max: Number(option('--max-patterns')),
        rate: Number(option('--rate', '0.1')),
        epochs: Number(option('--max-epochs', '100')),
      };
      // A training file's patterns are one pool: no sizes, seed or pools of their own.
      if (words.includes('--batch')) found.push({ pool: 'own', example: option('--batch'), ...common });
      else
        found.push({
          pool: 'random',
          inputs: Number(option('--inputs')),
          outputs: Number(option('--outputs')),
          seed: String(BigInt(option('--seed', '1'))),
          trials: Number(option('--trials', '20')),
          ...common,
        });
    }
  return found;
}

// A link's capacity run as a command makes it. What the link leaves out is what the page's
// boxes hold when it opens: an example's own patterns when it names one, else random pools of the
// boxes' first sizes. The rate box follows the pool's bound and Largest P a loaded problem's
// patterns, so a link that leaves those out stands for no command.
function linkCapacity(state) {
  const pool = state.capacityPool ?? (state.example !== undefined || state.generator !== undefined ? 'own' : 'random');
  const common = { csv: undefined, max: state.capacityMax ?? (pool === 'random' && state.example === undefined ? 16 : undefined), rate: state.capacityRate, epochs: state.capacityEpochs ?? 100 };
  if (pool === 'own') return { pool, example: state.example, ...common };
  return {
    pool,
    inputs: state.capacityInputs ?? 16,
    outputs: state.capacityOutputs ?? 16,
    seed: state.capacitySeed ?? '1',
    trials: state.capacityTrials ?? 20,
    ...common,
  };
}

// The --capacity command of a page that makes the curve a link's state measures, if there is one.
export function capacityCommand(markdown, state) {
  return capacityCommands(markdown).find((c) => sameCurve(c, linkCapacity(state)));
}

// The faults of one page's links, as sentences.
export async function linkFaults(markdown, choices = pageChoices()) {
  const { parseLink } = await loadTs('link.ts');
  const { generatorRequest } = await loadTs('editor-link.ts');
  const faults = [];
  for (const { line, target } of pageLinks(markdown)) {
    const at = `line ${line}: ${target}`;
    const hash = target.indexOf('#');
    const file = hash < 0 ? target : target.slice(0, hash);
    if (file !== PageFromLessons) faults.push(`${at}: the page is ${PageFromLessons} from the lessons' folder`);
    const { state, ignored } = parseLink(`file:///lessons/${target}`, choices);
    if (ignored.length > 0) faults.push(`${at}: the page would ignore ${ignored.join(', ')}`);
    if (state.generator !== undefined) {
      if (generatorRequest(state) === null) faults.push(`${at}: the generator lacks settings it needs`);
    } else if (state.example === undefined && !(state.capacity && state.capacityPool === 'random'))
      faults.push(`${at}: names no example the page holds`);
    if (state.curve !== undefined) {
      if (!state.train) faults.push(`${at}: draws a curve without train=1, of a memory not trained`);
      else if (curveCommand(markdown, state) === undefined)
        faults.push(`${at}: no --sweep command of the page trains and sweeps as this link does`);
    }
    const capacityParts = Object.keys(state).filter((name) => name.startsWith('capacity') && name !== 'capacity');
    if (capacityParts.length > 0 && !state.capacity) faults.push(`${at}: sets the capacity run without capacity=1, and measures nothing`);
    if (state.capacity && capacityCommand(markdown, state) === undefined)
      faults.push(`${at}: no --capacity command of the page measures as this link does`);
  }
  return faults;
}

// Every lesson page of a folder: the faults, each after its page's name.
export async function folderFaults(folder, choices = pageChoices()) {
  const faults = [];
  for (const name of readdirSync(folder).filter((n) => n.endsWith('.md')).sort())
    for (const fault of await linkFaults(readFileSync(join(folder, name), 'utf8'), choices)) faults.push(`${name}: ${fault}`);
  return faults;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node lesson-links.mjs <folder of lesson pages>');
    process.exit(2);
  }
  const faults = await folderFaults(folder);
  for (const fault of faults) console.log(fault);
  process.exit(faults.length > 0 ? 1 : 0);
}
