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

test('a link the page cannot follow is named with its fault', async () => {
  const table = [
    ['[a](../mnemra-razu.html#example=large.net&rule=delta&train=1&damage=flip&amount=0.2&damage-seed=1&view=explore)', []],
    ['[a](../mnemra-razu.html#example=missing.net&rule=delta)', [
      'line 1: ../mnemra-razu.html#example=missing.net&rule=delta: the page would ignore example=missing.net',
      'line 1: ../mnemra-razu.html#example=missing.net&rule=delta: names no example the page holds',
    ]],
    ['text\n[a](../mnemra-razu.html#example=xor.net&rate=0,5)', ['line 2: ../mnemra-razu.html#example=xor.net&rate=0,5: the page would ignore rate=0,5']],
    ['[a](mnemra-razu.html#example=xor.net)', ['line 1: mnemra-razu.html#example=xor.net: the page is ../mnemra-razu.html from the lessons\' folder']],
    ['[a](../mnemra-razu.html#example=xor.net&view=editor&damage=smash)', ['line 1: ../mnemra-razu.html#example=xor.net&view=editor&damage=smash: the page would ignore view=editor, damage=smash']],
    // links elsewhere are not the page's
    ['[lesson 5](05-damaged-cues.md) ![chart](pictures/large.png)', []],
  ];
  for (const [markdown, want] of table) assert.deepEqual(await linkFaults(markdown), want, markdown);
});
