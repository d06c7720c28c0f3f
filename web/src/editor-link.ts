// A generated problem in the page's address, and back: the generator's parts of a link
// (generator=random&generator-seed=7&generator-inputs=8...) as the editor's request to the engine,
// and the request the editor last generated from as those parts. The names and the defaults are
// batch mode's --generate's, so a link and a command make the same problem. No DOM here: the tests
// run it in node.

import type { Coding, GenerateEntry, GeneratorKind } from './engine/api';
import { type LinkState, linkFragment } from './link';

type GeneratorPart = Extract<keyof LinkState, `generator${string}`>;
const GeneratorParts: readonly GeneratorPart[] = [
  'generator',
  'generatorSeed',
  'generatorInputs',
  'generatorOutputs',
  'generatorPatterns',
  'generatorOverlap',
  'generatorPrototypes',
  'generatorPerPrototype',
  'generatorNoise',
  'generatorAuto',
  'generatorCoding',
];

// The generator's parts of a state, as the address wrote them ("generator-seed=7", ...).
export function generatorParts(state: LinkState): string[] {
  const only: LinkState = {};
  for (const name of GeneratorParts) if (state[name] !== undefined) (only as Record<string, unknown>)[name] = state[name];
  const fragment = linkFragment(only);
  return fragment === '' ? [] : fragment.slice(1).split('&').map(decodeURIComponent);
}

// The engine's request for the generator a state names; null when the state names none or lacks
// what the generator needs (the sizes, the overlap, the prototypes and their noise), as --generate
// would refuse it. The seed is 1 and the coding as made where the state gives none.
export function generatorRequest(state: LinkState): GenerateEntry | null {
  const kind = state.generator as GeneratorKind | undefined;
  if (kind === undefined) return null;
  const auto = state.generatorAuto ?? false;
  const exemplars = kind === 'exemplars';
  const inputs = state.generatorInputs;
  const outputs = auto ? (state.generatorOutputs ?? inputs) : state.generatorOutputs;
  if (inputs === undefined || outputs === undefined) return null;
  if (!exemplars && state.generatorPatterns === undefined) return null;
  if (kind === 'overlap' && state.generatorOverlap === undefined) return null;
  if (exemplars && (state.generatorPrototypes === undefined || state.generatorPerPrototype === undefined || state.generatorNoise === undefined))
    return null;
  return {
    generator: kind,
    inputs,
    outputs,
    // The patterns box is not read for exemplars; it only has to hold a count.
    patterns: exemplars ? (state.generatorPatterns ?? 1) : state.generatorPatterns!,
    seed: state.generatorSeed ?? '1',
    overlap: kind === 'overlap' ? state.generatorOverlap! : null,
    prototypes: exemplars ? state.generatorPrototypes! : null,
    perPrototype: exemplars ? state.generatorPerPrototype! : null,
    noise: exemplars ? state.generatorNoise! : null,
    auto,
    coding: (state.generatorCoding ?? 'as-made') as Coding,
  };
}

// The parts of a link that make again the problem a request made: only what the generator reads.
export function generatorLink(entry: GenerateEntry): LinkState {
  const state: LinkState = { generator: entry.generator, generatorSeed: BigInt(entry.seed.trim()).toString() };
  const exemplars = entry.generator === 'exemplars';
  if (entry.inputs !== null) state.generatorInputs = entry.inputs;
  if (!entry.auto && entry.outputs !== null) state.generatorOutputs = entry.outputs;
  if (!exemplars && entry.patterns !== null) state.generatorPatterns = entry.patterns;
  if (entry.generator === 'overlap' && entry.overlap !== null) state.generatorOverlap = entry.overlap;
  if (exemplars) {
    if (entry.prototypes !== null) state.generatorPrototypes = entry.prototypes;
    if (entry.perPrototype !== null) state.generatorPerPrototype = entry.perPrototype;
    if (entry.noise !== null) state.generatorNoise = entry.noise;
  }
  if (entry.auto) state.generatorAuto = true;
  if (entry.coding !== 'as-made') state.generatorCoding = entry.coding;
  return state;
}
