// The sentences the engine words for the page from its values (a refused training file, a curve's
// refused settings) held to the desktop program's in English, German and French: the module is
// given the same translation tables the page embeds, and each sentence must be the bytes that
// `mnemra-razu --batch --lang xx` says for the same file or settings.
//
// The native program is build/bin/mnemra-razu (MNEMRA_RAZU names another); the module is
// build-web/engine/mnemra-engine.mjs (tools/build-web-engine.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readLinguist } from '../../tools/linguist.mjs';
import { root, nativeProgram, examples, value, newEngine, requireNative } from './module.mjs';

const Languages = ['en', 'de', 'fr'];

// The page's texts for the engine's contexts, as the page hands them over (English: none).
function engineTexts(language) {
  if (language === 'en') return {};
  const xml = readFileSync(join(root, 'translations', `mnemra-razu_${language}.ts`), 'utf8');
  const { contexts } = readLinguist(xml);
  return { Shell: contexts.Shell ?? {}, Experiments: contexts.Experiments ?? {} };
}

function native(args, language, folder) {
  requireNative();
  return spawnSync(nativeProgram, ['--lang', language, '--batch', ...args], {
    cwd: folder,
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
    encoding: 'utf8',
  });
}

// The loader's table of refused files: [{ content, kind, english }] (see the table's head).
function badFiles() {
  const table = readFileSync(join(root, 'model', 'tests', 'data', 'bad_training_files.txt'), 'utf8');
  const cases = [];
  for (const line of table.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [content, kind, english] = line.split('\t');
    cases.push({ content: content.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c)), kind, english });
  }
  assert.ok(cases.length > 0, 'no refused file in the table');
  return cases;
}

test("every refused file of the loader's table gets the desktop's sentence in each language", async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-worded-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const name = 'bad.net';
  writeFileSync(join(folder, name), '');
  for (const language of Languages) {
    value(engine.setLanguage(engineTexts(language)));
    for (const { content, kind, english } of badFiles()) {
      writeFileSync(join(folder, name), content);
      const said = native([name], language, folder);
      assert.notEqual(said.status, 0, `${language}: the desktop took ${JSON.stringify(content)}`);
      const result = value(engine.load(name, content));
      assert.equal(result.ok, false, `${language}: ${JSON.stringify(content)}`);
      assert.equal(result.error.kind, kind, JSON.stringify(content));
      assert.equal(said.stderr, `${name}: ${result.error.sentence}\n`, `${language}: ${JSON.stringify(content)}`);
      if (language === 'en') assert.equal(result.error.sentence, `The training file "${name}" ${english}`);
      else assert.notEqual(result.error.sentence, `The training file "${name}" ${english}`, `${language}: untranslated`);
    }
  }
  engine.delete();
});

test('a change of language words the kept refusals again, and a good load forgets the refused one', async () => {
  const engine = await newEngine();
  value(engine.setLanguage({}));
  const bad = value(engine.load('bad.net', '1,0,2,1\n1,x,1\n')).error;
  const again = value(engine.setLanguage(engineTexts('de')));
  assert.equal(again.settings, null, 'no curve was refused');
  assert.notEqual(again.load, bad.sentence);
  // The same sentence as a load made in German.
  assert.equal(again.load, value(engine.load('bad.net', '1,0,2,1\n1,x,1\n')).error.sentence);
  assert.equal(value(engine.setLanguage({})).load, bad.sentence, 'back in English');
  const xor = readFileSync(join(examples, 'xor.net'), 'latin1');
  assert.equal(value(engine.load('xor.net', xor)).ok, true);
  assert.equal(value(engine.setLanguage(engineTexts('fr'))).load, null);
  engine.delete();
});

test("a curve's refused settings in the desktop's words, in each language", async (t) => {
  const engine = await newEngine();
  const folder = mkdtempSync(join(tmpdir(), 'mnemra-worded-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const xor = join(examples, 'xor.net');
  assert.equal(value(engine.load('xor.net', readFileSync(xor, 'latin1'))).ok, true);
  assert.equal(value(engine.start(
    { rule: 'delta', useMaxEpochs: true, maxEpochs: { number: 5, blank: false }, useMinSse: false,
      minSse: { number: 0, blank: false }, rate: { number: 0.1, blank: false }, printInterval: { number: 1, blank: false } },
    false)), null);
  while (value(engine.slice(1000)).end === null);
  const refused = [
    { damage: 'flip', levels: '0:2:0.1', settings: 'fraction-above-one' },
    { damage: 'flip', levels: '0:1:0.00001', settings: 'too-many-levels' },
  ];
  for (const language of Languages) {
    value(engine.setLanguage(engineTexts(language)));
    for (const { damage, levels, settings } of refused) {
      const [first, last, step] = levels.split(':').map(Number);
      const answer = value(engine.startCurve({ damage, first, last, step, trials: 5, seed: '1' }));
      assert.equal(answer?.refusal, 'settings', `${language} ${levels}`);
      assert.equal(answer.settings, settings);
      const said = native([xor, '--rule', 'delta', '--sweep', damage, '--levels', levels, '--trials', '5', '--sweep-csv', join(folder, 'sweep.csv')], language, folder);
      assert.notEqual(said.status, 0, `${language} ${levels}: the desktop drew the curve`);
      assert.ok(said.stderr.includes(answer.sentence), `${language} ${levels}: ${said.stderr} / ${answer.sentence}`);
    }
    // The last refusal, worded again in English.
    assert.equal(value(engine.setLanguage({})).settings, value(engine.startCurve({ damage: 'flip', first: 0, last: 1, step: 0.00001, trials: 5, seed: '1' })).sentence);
  }
  engine.delete();
});
