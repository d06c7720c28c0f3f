// The lesson book's links to the page: each read with the page's own reader of its address.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { folderFaults, linkFaults } from './lesson-links.mjs';

const lessons = join(resolve(dirname(fileURLToPath(import.meta.url)), '..', '..'), 'docs', 'lessons');

test("every link of the lesson book opens the page with all it names", async () => {
  assert.deepEqual(await folderFaults(lessons), []);
});

// A page's sweep command on large.net, and a link to a curve of large.net trained the same way.
const sweep = (kind, levels, rest) =>
  `\`\`\`sh\nmnemra-razu --batch large.net --rule delta --rate 0.002 --max-epochs 100 \\\n    --sweep ${kind} --levels ${levels} ${rest} --sweep-csv c.csv\n\`\`\``;
const curve = (kind, rest) => `../mnemra-razu.html#example=large.net&rule=delta&rate=0.002&epochs=100&train=1&curve=${kind}&${rest}`;

// A page's capacity command of random pools, and a link to a capacity curve of the same sizes.
const capacity = (rest) =>
  `\`\`\`sh\nmnemra-razu --capacity --inputs 50 --outputs 20 --max-patterns 75 ${rest} \\\n    --rate 0.01 --max-epochs 200 --capacity-csv c.csv\n\`\`\``;
const capacityLink = (rest) =>
  `../mnemra-razu.html#capacity-pool=random&capacity-inputs=50&capacity-outputs=20&capacity-max=75&capacity-rate=0.01&capacity-epochs=200${rest ? `&${rest}` : ''}&capacity=1`;

test('a link the page cannot follow is named with its fault', async () => {
  const table = [
    ['[a](../mnemra-razu.html#example=large.net&rule=delta&train=1&damage=flip&amount=0.2&damage-seed=1&view=explore)', []],
    ['[a](../mnemra-razu.html#example=missing.net&rule=delta)', [
      'line 1: ../mnemra-razu.html#example=missing.net&rule=delta: the page would ignore example=missing.net',
      'line 1: ../mnemra-razu.html#example=missing.net&rule=delta: names no example the page holds',
    ]],
    ['text\n[a](../mnemra-razu.html#example=xor.net&rate=0,5)', ['line 2: ../mnemra-razu.html#example=xor.net&rate=0,5: the page would ignore rate=0,5']],
    ['[a](mnemra-razu.html#example=xor.net)', ['line 1: mnemra-razu.html#example=xor.net: the page is ../mnemra-razu.html from the lessons\' folder']],
    ['[a](../mnemra-razu.html#example=xor.net&view=nowhere&damage=smash)', ['line 1: ../mnemra-razu.html#example=xor.net&view=nowhere&damage=smash: the page would ignore view=nowhere, damage=smash']],
    // a generator in place of an example, with all it needs or without its patterns
    ['[a](../mnemra-razu.html#generator=random&generator-inputs=8&generator-outputs=4&generator-patterns=6&view=editor)', []],
    ['[a](../mnemra-razu.html#generator=random&generator-inputs=8&generator-outputs=4)', [
      'line 1: ../mnemra-razu.html#generator=random&generator-inputs=8&generator-outputs=4: the generator lacks settings it needs',
    ]],
    // a curve link is the curve of one of its page's sweep commands, defaults and all
    [`${sweep('flip', '0:1:0.02', '--trials 20 --seed 1')}\n[a](${curve('flip', 'levels=0:1:0.02&trials=20&damage-seed=1')})`, []],
    [`${sweep('zero', '0:1:0.1', '')}\n[a](${curve('zero', 'damage-seed=1')})`, []],
    [`${sweep('flip', '0:1:0.02', '--trials 20 --seed 1')}\n[a](${curve('flip', 'levels=0:1:0.02&trials=20&damage-seed=2')})`, [
      `line 5: ${curve('flip', 'levels=0:1:0.02&trials=20&damage-seed=2')}: no --sweep command of the page trains and sweeps as this link does`,
    ]],
    [`${sweep('flip', '0:1:0.02', '--trials 20 --seed 1')}\n[a](${curve('zero', 'levels=0:1:0.02&trials=20&damage-seed=1')})`, [
      `line 5: ${curve('zero', 'levels=0:1:0.02&trials=20&damage-seed=1')}: no --sweep command of the page trains and sweeps as this link does`,
    ]],
    [`[a](../mnemra-razu.html#example=large.net&curve=flip)`, ['line 1: ../mnemra-razu.html#example=large.net&curve=flip: draws a curve without train=1, of a memory not trained']],
    // a capacity link is the curve of one of its page's --capacity commands: random pools of the
    // same sizes, seed, pools, largest P, rate and epochs, or the same example's own patterns
    [`${capacity('--trials 10 --seed 1')}\n[a](${capacityLink('capacity-trials=10&capacity-seed=1')})`, []],
    [`${capacity('')}\n[a](${capacityLink('')})`, []],
    [`${capacity('--trials 10 --seed 1')}\n[a](${capacityLink('capacity-trials=10&capacity-seed=2')})`, [
      `line 5: ${capacityLink('capacity-trials=10&capacity-seed=2')}: no --capacity command of the page measures as this link does`,
    ]],
    [`${capacity('--trials 10 --seed 1')}\n[a](${capacityLink('capacity-trials=20&capacity-seed=1')})`, [
      `line 5: ${capacityLink('capacity-trials=20&capacity-seed=1')}: no --capacity command of the page measures as this link does`,
    ]],
    // the rate box follows the pool's bound: a link without a rate stands for no command
    [`${capacity('')}\n[a](${capacityLink('').replace('&capacity-rate=0.01', '')})`, [
      `line 5: ${capacityLink('').replace('&capacity-rate=0.01', '')}: no --capacity command of the page measures as this link does`,
    ]],
    // a loop's commands, one a value
    [
      '```sh\nfor s in 2 3; do\n    mnemra-razu --capacity --inputs 50 --outputs 20 --max-patterns 50 --seed $s \\\n        --rate 0.01 --max-epochs 1 --capacity-csv seed-$s.csv\ndone\n```\n'
        + '[a](../mnemra-razu.html#capacity-pool=random&capacity-inputs=50&capacity-outputs=20&capacity-max=50&capacity-seed=3&capacity-rate=0.01&capacity-epochs=1&capacity=1)',
      [],
    ],
    ['```sh\nmnemra-razu --capacity --batch digits.net --max-patterns 7 --rate 0.01 --max-epochs 200 --capacity-csv d.csv\n```\n'
      + '[a](../mnemra-razu.html#example=digits.net&capacity-pool=own&capacity-max=7&capacity-rate=0.01&capacity-epochs=200&capacity=1)', []],
    ['```sh\nmnemra-razu --capacity --batch digits.net --max-patterns 7 --rate 0.01 --max-epochs 200 --capacity-csv d.csv\n```\n'
      + '[a](../mnemra-razu.html#example=xor.net&capacity-pool=own&capacity-max=7&capacity-rate=0.01&capacity-epochs=200&capacity=1)', [
      'line 4: ../mnemra-razu.html#example=xor.net&capacity-pool=own&capacity-max=7&capacity-rate=0.01&capacity-epochs=200&capacity=1: no --capacity command of the page measures as this link does',
    ]],
    // random pools need no example; the boxes set without a measurement are a fault of the link
    ['[a](../mnemra-razu.html#capacity-pool=random&capacity-max=7&view=capacity)', [
      'line 1: ../mnemra-razu.html#capacity-pool=random&capacity-max=7&view=capacity: names no example the page holds',
      'line 1: ../mnemra-razu.html#capacity-pool=random&capacity-max=7&view=capacity: sets the capacity run without capacity=1, and measures nothing',
    ]],
    // links elsewhere are not the page's
    ['[lesson 5](05-damaged-cues.md) ![chart](pictures/large.png)', []],
  ];
  for (const [markdown, want] of table) assert.deepEqual(await linkFaults(markdown), want, markdown);
});
