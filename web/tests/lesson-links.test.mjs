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
    // links elsewhere are not the page's
    ['[lesson 5](05-damaged-cues.md) ![chart](pictures/large.png)', []],
  ];
  for (const [markdown, want] of table) assert.deepEqual(await linkFaults(markdown), want, markdown);
});
