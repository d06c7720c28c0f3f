// The page's state in its address, so that a teacher hands out a link that opens an experiment
// ready to run: `#example=correlated.net&rule=delta&rate=0.05&epochs=40&print=10&view=chart`.
// Reading never fails: what cannot be used is named in `ignored` (as the address gave it) and
// the rest is taken. Numbers are written with a point whatever the page's language, so that a
// link made in German opens the same settings in French. No DOM here: the tests run it in node.

export type LinkRule = 'hebb' | 'delta';

// The kinds of damage a cue or the weights can take, as the batch mode names them.
export const DamageKinds = ['flip', 'zero', 'noise', 'lesion', 'lesion-smallest', 'weight-noise'] as const;
export type DamageKind = (typeof DamageKinds)[number];

export interface LinkState {
  example?: string; // a file name among the page's examples
  rule?: LinkRule;
  rate?: number;
  epochs?: number; // the maximum number of epochs
  print?: number; // epochs between printouts
  view?: string; // the section to open, among the page's
  log?: boolean; // the SSE chart on a logarithmic scale
  train?: boolean; // start a run with these settings as soon as the page has opened
  // Taken from the address and checked, for the parts of the page that are to use them.
  generator?: string; // a kind of batch mode's --generate: onehot, hadamard, random, overlap, exemplars
  generatorSeed?: string; // a whole number 0 to 2^64-1, kept as its digits
  // The generator's other settings, as --generate's options name them.
  generatorInputs?: number;
  generatorOutputs?: number;
  generatorPatterns?: number;
  generatorOverlap?: number;
  generatorPrototypes?: number;
  generatorPerPrototype?: number;
  generatorNoise?: number;
  generatorAuto?: boolean;
  generatorCoding?: '01' | 'pm1';
  // A damaged cue (of pattern 1) or a damaged copy of the weights, made after the run.
  damage?: DamageKind;
  amount?: number;
  damageSeed?: string;
  // The degradation curve of this kind, drawn after the run (and the damage) from the exploring
  // part's seed (`damage-seed`), at the levels first:last:step with its trials a level.
  curve?: DamageKind;
  levels?: [number, number, number];
  trials?: number;
  // The capacity run (the section "capacity"): its pool, the random pools' sizes and seed, the
  // largest P, the Delta rule's rate and epochs, the pools; `capacity` measures at once.
  capacity?: boolean;
  capacityPool?: 'random' | 'own';
  capacityInputs?: number;
  capacityOutputs?: number;
  capacitySeed?: string;
  capacityMax?: number;
  capacityRate?: number;
  capacityEpochs?: number;
  capacityTrials?: number;
}

// The damages the cue takes; the others are done to the weights.
export const CueDamageKinds: readonly DamageKind[] = ['flip', 'zero', 'noise'];

// What the page offers: the examples' file names and its sections' names.
export interface LinkChoices {
  examples: readonly string[];
  views: readonly string[];
}

export interface ParsedLink {
  state: LinkState;
  // "name=value" as the address had it (cut to a readable length), in the address's order
  ignored: string[];
}

// The names in the order a link writes them.
export const LinkNames = [
  'example',
  'rule',
  'rate',
  'epochs',
  'print',
  'view',
  'log',
  'train',
  'generator',
  'generator-seed',
  'generator-inputs',
  'generator-outputs',
  'generator-patterns',
  'generator-overlap',
  'generator-prototypes',
  'generator-per-prototype',
  'generator-noise',
  'generator-auto',
  'generator-coding',
  'damage',
  'amount',
  'damage-seed',
  'curve',
  'levels',
  'trials',
  'capacity-pool',
  'capacity-inputs',
  'capacity-outputs',
  'capacity-seed',
  'capacity-max',
  'capacity-rate',
  'capacity-epochs',
  'capacity-trials',
  'capacity',
] as const;
type LinkName = (typeof LinkNames)[number];

// The kinds of batch mode's --generate.
export const GeneratorKinds = ['onehot', 'hadamard', 'random', 'overlap', 'exemplars'] as const;
const GeneratorCounts = {
  'generator-inputs': 'generatorInputs',
  'generator-outputs': 'generatorOutputs',
  'generator-patterns': 'generatorPatterns',
  'generator-prototypes': 'generatorPrototypes',
  'generator-per-prototype': 'generatorPerPrototype',
} as const;
const CapacityCounts = {
  'capacity-inputs': 'capacityInputs',
  'capacity-outputs': 'capacityOutputs',
  'capacity-max': 'capacityMax',
  'capacity-epochs': 'capacityEpochs',
  'capacity-trials': 'capacityTrials',
} as const;

const MaxWhole = 2147483647; // the training screen's boxes hold 32-bit counts
const MaxSeed = 18446744073709551615n;
const Decimal = /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/;
const ShownLength = 40;

function decimal(text: string): number | undefined {
  if (!Decimal.test(text)) return undefined;
  const n = Number(text);
  return Number.isFinite(n) ? n : undefined;
}

function whole(text: string, least: number): number | undefined {
  if (!/^\d{1,10}$/.test(text)) return undefined;
  const n = Number(text);
  return n >= least && n <= MaxWhole ? n : undefined;
}

function seed(text: string): string | undefined {
  if (!/^\d{1,20}$/.test(text) || BigInt(text) > MaxSeed) return undefined;
  return BigInt(text).toString(); // no leading zeros: one seed, one text
}

// One parameter's value read into the state; false when it cannot be used.
function take(state: LinkState, name: LinkName, value: string, choices: LinkChoices): boolean {
  switch (name) {
    case 'example': {
      // The name as the list shows it, with or without its ".net".
      const found = choices.examples.find((e) => e === value || e === `${value}.net`);
      if (found === undefined) return false;
      state.example = found;
      return true;
    }
    case 'rule':
      if (value !== 'hebb' && value !== 'delta') return false;
      state.rule = value;
      return true;
    case 'rate': {
      const n = decimal(value);
      if (n === undefined) return false;
      state.rate = n;
      return true;
    }
    case 'epochs':
    case 'print':
    case 'trials': {
      const n = whole(value, 1);
      if (n === undefined) return false;
      state[name] = n;
      return true;
    }
    case 'view':
      if (!choices.views.includes(value)) return false;
      state.view = value;
      return true;
    case 'log':
    case 'train':
      if (value !== '0' && value !== '1') return false;
      state[name] = value === '1';
      return true;
    case 'generator':
      if (!(GeneratorKinds as readonly string[]).includes(value)) return false;
      state.generator = value;
      return true;
    case 'generator-inputs':
    case 'generator-outputs':
    case 'generator-patterns':
    case 'generator-prototypes':
    case 'generator-per-prototype': {
      const n = whole(value, 1);
      if (n === undefined) return false;
      state[GeneratorCounts[name]] = n;
      return true;
    }
    case 'generator-overlap':
    case 'generator-noise': {
      const n = decimal(value);
      if (n === undefined) return false;
      if (name === 'generator-overlap') state.generatorOverlap = n;
      else state.generatorNoise = n;
      return true;
    }
    case 'generator-auto':
      if (value !== '0' && value !== '1') return false;
      state.generatorAuto = value === '1';
      return true;
    case 'generator-coding':
      if (value !== '01' && value !== 'pm1') return false;
      state.generatorCoding = value;
      return true;
    case 'generator-seed':
    case 'damage-seed': {
      const s = seed(value);
      if (s === undefined) return false;
      if (name === 'generator-seed') state.generatorSeed = s;
      else state.damageSeed = s;
      return true;
    }
    case 'damage':
    case 'curve':
      if (!(DamageKinds as readonly string[]).includes(value)) return false;
      state[name] = value as DamageKind;
      return true;
    case 'levels': {
      const parts = value.split(':').map(decimal);
      if (parts.length !== 3 || parts.some((n) => n === undefined)) return false;
      state.levels = parts as [number, number, number];
      return true;
    }
    case 'amount': {
      const n = decimal(value);
      if (n === undefined || n < 0) return false;
      state.amount = n;
      return true;
    }
    case 'capacity':
      if (value !== '0' && value !== '1') return false;
      state.capacity = value === '1';
      return true;
    case 'capacity-pool':
      if (value !== 'random' && value !== 'own') return false;
      state.capacityPool = value;
      return true;
    case 'capacity-inputs':
    case 'capacity-outputs':
    case 'capacity-max':
    case 'capacity-epochs':
    case 'capacity-trials': {
      const n = whole(value, 1);
      if (n === undefined) return false;
      state[CapacityCounts[name]] = n;
      return true;
    }
    case 'capacity-seed': {
      const s = seed(value);
      if (s === undefined) return false;
      state.capacitySeed = s;
      return true;
    }
    case 'capacity-rate': {
      const n = decimal(value);
      if (n === undefined) return false;
      state.capacityRate = n;
      return true;
    }
  }
}

function shown(name: string, value: string | null): string {
  const text = value === null ? name : `${name}=${value}`;
  return text.length > ShownLength ? `${text.slice(0, ShownLength - 1)}…` : text;
}

// The parameters of an address's query and fragment, both written as "a=1&b=2", the fragment's
// after the query's. A name given twice is taken from its last place; the earlier is ignored.
export function parseLink(address: string, choices: LinkChoices): ParsedLink {
  const state: LinkState = {};
  const ignored: string[] = [];
  let query = '';
  let fragment = '';
  const hash = address.indexOf('#');
  const beforeHash = hash < 0 ? address : address.slice(0, hash);
  if (hash >= 0) fragment = address.slice(hash + 1);
  const question = beforeHash.indexOf('?');
  if (question >= 0) query = beforeHash.slice(question + 1);

  const pairs: [string, string | null][] = [];
  for (const part of [query, fragment])
    for (const piece of part.split('&')) {
      if (piece === '') continue;
      const equals = piece.indexOf('=');
      const raw = equals < 0 ? [piece, null] : [piece.slice(0, equals), piece.slice(equals + 1)];
      pairs.push([decode(raw[0] as string), raw[1] === null ? null : decode(raw[1] as string)]);
    }
  const last = new Map<string, number>();
  pairs.forEach(([name], n) => last.set(name, n));
  pairs.forEach(([name, value], n) => {
    const known = (LinkNames as readonly string[]).includes(name);
    if (!known || value === null || last.get(name) !== n || !take(state, name as LinkName, value, choices))
      ignored.push(shown(name, value));
  });
  return { state, ignored };
}

// A part of an address as a form writes it ("+" for a blank); a broken escape stays as written.
function decode(text: string): string {
  const plain = text.replace(/\+/g, ' ');
  try {
    return decodeURIComponent(plain);
  } catch {
    return plain;
  }
}

// The fragment ("#...") that parseLink reads back to the same state. Numbers in their shortest
// text with a point.
export function linkFragment(state: LinkState): string {
  const values: Record<LinkName, string | undefined> = {
    example: state.example,
    rule: state.rule,
    rate: state.rate === undefined ? undefined : String(state.rate),
    epochs: state.epochs === undefined ? undefined : String(state.epochs),
    print: state.print === undefined ? undefined : String(state.print),
    view: state.view,
    log: state.log === undefined ? undefined : state.log ? '1' : '0',
    train: state.train === undefined ? undefined : state.train ? '1' : '0',
    generator: state.generator,
    'generator-seed': state.generatorSeed,
    'generator-inputs': state.generatorInputs === undefined ? undefined : String(state.generatorInputs),
    'generator-outputs': state.generatorOutputs === undefined ? undefined : String(state.generatorOutputs),
    'generator-patterns': state.generatorPatterns === undefined ? undefined : String(state.generatorPatterns),
    'generator-overlap': state.generatorOverlap === undefined ? undefined : String(state.generatorOverlap),
    'generator-prototypes': state.generatorPrototypes === undefined ? undefined : String(state.generatorPrototypes),
    'generator-per-prototype': state.generatorPerPrototype === undefined ? undefined : String(state.generatorPerPrototype),
    'generator-noise': state.generatorNoise === undefined ? undefined : String(state.generatorNoise),
    'generator-auto': state.generatorAuto === undefined ? undefined : state.generatorAuto ? '1' : '0',
    'generator-coding': state.generatorCoding,
    damage: state.damage,
    amount: state.amount === undefined ? undefined : String(state.amount),
    'damage-seed': state.damageSeed,
    curve: state.curve,
    levels: state.levels?.map(String).join(':'),
    trials: state.trials === undefined ? undefined : String(state.trials),
    capacity: state.capacity === undefined ? undefined : state.capacity ? '1' : '0',
    'capacity-pool': state.capacityPool,
    'capacity-inputs': state.capacityInputs === undefined ? undefined : String(state.capacityInputs),
    'capacity-outputs': state.capacityOutputs === undefined ? undefined : String(state.capacityOutputs),
    'capacity-seed': state.capacitySeed,
    'capacity-max': state.capacityMax === undefined ? undefined : String(state.capacityMax),
    'capacity-rate': state.capacityRate === undefined ? undefined : String(state.capacityRate),
    'capacity-epochs': state.capacityEpochs === undefined ? undefined : String(state.capacityEpochs),
    'capacity-trials': state.capacityTrials === undefined ? undefined : String(state.capacityTrials),
  };
  const parts: string[] = [];
  for (const name of LinkNames) {
    const value = values[name];
    // A colon needs no escape in a fragment, and levels read better without one.
    if (value !== undefined) parts.push(`${name}=${encodeURIComponent(value).replace(/%3A/g, ':')}`);
  }
  return parts.length === 0 ? '' : `#${parts.join('&')}`;
}
