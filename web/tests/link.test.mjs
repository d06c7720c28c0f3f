// The page's state in its address: every good address opens its settings, every malformed part
// is named and the rest still taken, and a link the page writes reads back to the same state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';

const { parseLink, linkFragment } = await loadTs('link.ts');
const choices = {
  examples: ['correlated.net', 'large.net', 'xor.net', 'a b&c.net'],
  views: ['problem', 'training', 'chart', 'probe', 'weights', 'explore', 'report', 'capacity'],
};
const page = 'file:///media/usb/mnemra-razu.html';

test('good addresses open their settings', () => {
  const table = [
    ['', {}],
    ['#', {}],
    [
      '#example=correlated.net&rule=delta&rate=0.05&epochs=40&print=10&view=chart&log=1',
      { example: 'correlated.net', rule: 'delta', rate: 0.05, epochs: 40, print: 10, view: 'chart', log: true },
    ],
    // without ".net"; the query of a school's web space as well as the fragment
    ['?example=xor&rule=hebb#rate=1e-3&log=0', { example: 'xor.net', rule: 'hebb', rate: 0.001, log: false }],
    // escapes and a form's "+"
    ['#example=a+b%26c.net', { example: 'a b&c.net' }],
    ['#rate=.5&epochs=2147483647&print=1', { rate: 0.5, epochs: 2147483647, print: 1 }],
    // a rate the training check refuses is still the box's text: the check words the warning
    ['#rate=-0.5', { rate: -0.5 }],
    // a run at once, and the damage made after it
    ['#example=xor&train=1&damage=flip&amount=2&damage-seed=5&view=explore', { example: 'xor.net', train: true, damage: 'flip', amount: 2, damageSeed: '5', view: 'explore' }],
    ['#train=0&damage=weight-noise&amount=0.25', { train: false, damage: 'weight-noise', amount: 0.25 }],
    [
      '#generator=exemplars&generator-seed=18446744073709551615&damage=lesion-smallest&amount=0.3&damage-seed=007',
      { generator: 'exemplars', generatorSeed: '18446744073709551615', damage: 'lesion-smallest', amount: 0.3, damageSeed: '7' },
    ],
    // a degradation curve drawn after the run; noise levels may pass 1, and the levels' colons
    // may come escaped
    [
      '#example=large&train=1&curve=flip&levels=0:1:0.02&trials=20&damage-seed=1&view=explore',
      { example: 'large.net', train: true, curve: 'flip', levels: [0, 1, 0.02], trials: 20, damageSeed: '1', view: 'explore' },
    ],
    ['#curve=noise&levels=0%3A2%3A.25', { curve: 'noise', levels: [0, 2, 0.25] }],
    // a capacity curve of random pools measured at once, and one of an example's own patterns
    [
      '#capacity-pool=random&capacity-inputs=50&capacity-outputs=20&capacity-seed=01&capacity-max=75&capacity-rate=0.01&capacity-epochs=200&capacity-trials=10&capacity=1&view=capacity',
      {
        capacityPool: 'random', capacityInputs: 50, capacityOutputs: 20, capacitySeed: '1', capacityMax: 75,
        capacityRate: 0.01, capacityEpochs: 200, capacityTrials: 10, capacity: true, view: 'capacity',
      },
    ],
    ['#example=xor&capacity-pool=own&capacity-max=4&capacity=0', { example: 'xor.net', capacityPool: 'own', capacityMax: 4, capacity: false }],
  ];
  for (const [address, want] of table) {
    const parsed = parseLink(page + address, choices);
    assert.deepEqual(parsed, { state: want, ignored: [] }, address);
  }
});

test('malformed parts are named as the address gave them, and the rest is taken', () => {
  const table = [
    ['#example=missing.net&rule=delta', { rule: 'delta' }, ['example=missing.net']],
    ['#example=CORRELATED.NET', {}, ['example=CORRELATED.NET']],
    ['#rule=Delta&rule', {}, ['rule=Delta', 'rule']],
    ['#rate=0,05&epochs=40', { epochs: 40 }, ['rate=0,05']],
    ['#rate=inf&rate=NaN', {}, ['rate=inf', 'rate=NaN']],
    ['#rate=1e400', {}, ['rate=1e400']],
    ['#rate=&print=0', {}, ['rate=', 'print=0']],
    ['#epochs=2147483648&epochs=1.5', {}, ['epochs=2147483648', 'epochs=1.5']],
    ['#epochs=-3&print=10x', {}, ['epochs=-3', 'print=10x']],
    ['#view=editor&log=yes', {}, ['view=editor', 'log=yes']],
    ['#train=yes&train', {}, ['train=yes', 'train']],
    ['#damage=smash&amount=-1&damage-seed=18446744073709551616&generator-seed=1e3', {}, ['damage=smash', 'amount=-1', 'damage-seed=18446744073709551616', 'generator-seed=1e3']],
    ['#generator=<script>', {}, ['generator=<script>']],
    [
      '#curve=flip,zero&levels=0:1&levels=0:1:0,1&trials=0',
      {},
      ['curve=flip,zero', 'levels=0:1', 'levels=0:1:0,1', 'trials=0'],
    ],
    ['#curve=lesion&levels=0:1:0.1:2&trials=2.5', { curve: 'lesion' }, ['levels=0:1:0.1:2', 'trials=2.5']],
    [
      '#capacity-pool=file&capacity-inputs=0&capacity-outputs=2.5&capacity-seed=-1&capacity-max=2147483648&capacity-rate=0,01&capacity-epochs=&capacity-trials=x&capacity=yes',
      {},
      ['capacity-pool=file', 'capacity-inputs=0', 'capacity-outputs=2.5', 'capacity-seed=-1', 'capacity-max=2147483648', 'capacity-rate=0,01', 'capacity-epochs=', 'capacity-trials=x', 'capacity=yes'],
    ],
    ['#capacity-max=20&capacity&capacity-pool=own', { capacityMax: 20, capacityPool: 'own' }, ['capacity']],
    // an unknown name, and a name given twice whose earlier value is lost
    ['#colour=red&rate=0.1&rate=0.2', { rate: 0.2 }, ['colour=red', 'rate=0.1']],
    // the fragment's over the query's
    ['?rate=0.5&log=1#rate=0.25', { rate: 0.25, log: true }, ['rate=0.5']],
    // a broken escape stays as written
    ['#example=%E0%A4%A&rule=hebb', { rule: 'hebb' }, ['example=%E0%A4%A']],
    // what is shown of a long part is cut
    [`#example=${'x'.repeat(100)}`, {}, [`example=${'x'.repeat(31)}…`]],
  ];
  for (const [address, want, ignored] of table) {
    const parsed = parseLink(page + address, choices);
    assert.deepEqual(parsed, { state: want, ignored }, address);
  }
});

test('a link the page writes reads back to the same state', () => {
  const states = [
    {},
    { example: 'correlated.net', rule: 'delta', rate: 0.05, epochs: 40, print: 10, view: 'chart', log: true },
    { example: 'a b&c.net', rate: 1e-7, log: false },
    { rate: 0.1 + 0.2, epochs: 1 },
    { damage: 'weight-noise', amount: 2.5, damageSeed: '18446744073709551615', generator: 'exemplars', generatorSeed: '0' },
    { example: 'xor.net', rule: 'delta', rate: 0.25, epochs: 20, train: true, damage: 'zero', amount: 1, damageSeed: '42', view: 'explore' },
    { example: 'large.net', train: true, damageSeed: '1', curve: 'lesion-smallest', levels: [0, 0.98, 0.1 + 0.2], trials: 3 },
    {
      capacityPool: 'random', capacityInputs: 50, capacityOutputs: 20, capacitySeed: '18446744073709551615', capacityMax: 75,
      capacityRate: 0.1 + 0.2, capacityEpochs: 2000, capacityTrials: 3, capacity: true, view: 'capacity',
    },
    { example: 'xor.net', capacityPool: 'own', capacityMax: 4, capacityRate: 1e-7 },
  ];
  for (const state of states) {
    const fragment = linkFragment(state);
    assert.deepEqual(parseLink(page + fragment, choices), { state, ignored: [] }, fragment);
  }
  assert.equal(linkFragment({}), '');
  assert.equal(
    linkFragment({ view: 'chart', rule: 'hebb', example: 'xor.net' }),
    '#example=xor.net&rule=hebb&view=chart',
    'the names in one order, whatever the state',
  );
  assert.equal(linkFragment({ curve: 'zero', levels: [0, 1, 0.02] }), '#curve=zero&levels=0:1:0.02', 'the levels as the box shows them');
  assert.equal(
    linkFragment({ capacity: true, capacityMax: 7, capacityPool: 'own', example: 'digits.net' }),
    '#example=digits.net&capacity-pool=own&capacity-max=7&capacity=1',
    'the capacity run last, after the settings it measures with',
  );
});
