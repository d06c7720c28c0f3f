// The generalisation curve on the page in Debian's chromium, held to `mnemra-razu
// --generalisation`: the CSV the page saves is the batch program's bytes for the same settings
// (typed in the student's language), and a refused setting is said in the batch program's
// sentence, in English and in German, with the curve before left as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { downloadBytes } from './harness.mjs';
import { languages, program } from './desktop.mjs';
import { pageFixture, typed, sameBytes } from './page.mjs';

const run = promisify(execFile);
const pages = pageFixture();
const { skip, opened } = pages;

// The boxes and the batch program's options of the same settings.
const boxes = [
  ['inputs', '#gen-inputs', '--inputs'],
  ['outputs', '#gen-outputs', '--outputs'],
  ['prototypes', '#gen-prototypes', '--prototypes'],
  ['noise', '#gen-noise', '--noise'],
  ['perPrototype', '#gen-counts', '--per-prototype'],
  ['fresh', '#gen-fresh', '--fresh'],
  ['rate', '#gen-rate', '--rate'],
  ['epochs', '#gen-epochs', '--epochs'],
  ['trials', '#gen-trials', '--trials'],
  ['seed', '#gen-seed', '--seed'],
];

// `--generalisation` with the settings; answers the CSV's bytes (null when none was written), the
// exit status and the standard error's lines without the program's name.
async function batchGeneralisation(settings, language = 'en') {
  if (!existsSync(program)) throw new Error(`${program} is missing: build it first (tools/build.sh program)`);
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-generalisation-'));
  try {
    const args = ['--generalisation'];
    for (const [name, , option] of boxes) if (settings[name] !== undefined) args.push(option, String(settings[name]));
    args.push('--generalisation-csv', 'generalisation.csv', '--lang', language);
    const env = { ...process.env };
    for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'LANG']) delete env[name];
    let status = 0;
    let stderr = '';
    try {
      ({ stderr } = await run(program, args, { cwd: folder, env: { ...env, LC_ALL: languages[language]?.locale ?? 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' } }));
    } catch (failure) {
      status = failure.code;
      stderr = failure.stderr;
    }
    const csvPath = path.join(folder, 'generalisation.csv');
    const csv = existsSync(csvPath) ? await readFile(csvPath) : null;
    const said = stderr.split('\n').filter((line) => line !== '').map((line) => line.replace(/^mnemra-razu: /, ''));
    return { csv, status, said };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The boxes as the student fills them, numbers with the language's decimal mark; a setting not
// given keeps the box's own value, which is batch mode's default.
async function enter(page, settings, language) {
  for (const [name, selector] of boxes) {
    const value = settings[name];
    if (value === undefined) continue;
    await page.fill(selector, typeof value === 'number' ? typed(value, language) : value);
  }
}

async function measure(page, timeout = 120_000) {
  await page.click('#gen-measure');
  await page.waitForFunction(() => !document.getElementById('gen-measure').disabled, null, { timeout });
}

const saveCsv = (page) => downloadBytes(page, () => page.click('#gen-save-csv'));
const messageLines = async (page) => ((await page.isHidden('#gen-message')) ? [] : (await page.textContent('#gen-message')).split('\n'));

// Small runs of a few seconds: a list and a range of counts, the rate typed in English and German, a seed that
// is not the box's first (the largest too), from the served folder and the single file.
const curves = [
  { from: 'served', language: 'en', settings: { inputs: 12, outputs: 3, prototypes: 3, noise: 0.2, perPrototype: '1,2,4,12,16', fresh: 4, rate: 0.02, epochs: 30, trials: 3, seed: '7' } },
  { from: 'file', language: 'de', settings: { inputs: 10, outputs: 2, prototypes: 2, noise: 0.35, perPrototype: '2:10:4', fresh: 3, rate: 0.05, epochs: 20, trials: 2, seed: '18446744073709551615' } },
  // The Delta rule above its bound: its numbers are nan in both, and the page says where.
  { from: 'served', language: 'en', settings: { inputs: 16, outputs: 2, prototypes: 2, noise: 0.1, perPrototype: '2,4', fresh: 2, rate: 0.5, epochs: 200, trials: 2, seed: '3' }, diverges: true },
];

test("the generalisation CSV is --generalisation's bytes for the same settings and seed", { skip }, async (t) => {
  for (const c of curves) {
    const label = `${c.from}-${c.language}-${c.settings.seed}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      assert.equal(await page.isDisabled('#gen-save-csv'), true);
      await enter(page, c.settings, c.language);
      await measure(page);
      const said = await messageLines(page);
      if (c.diverges) assert.ok(said.length === 1 && /^The Delta rule diverged at 2 exemplars per prototype/.test(said[0]), said.join('\n'));
      else assert.deepEqual(said, [], label);
      assert.equal(await page.isVisible('#gen-chart'), true);
      const got = await saveCsv(page);
      assert.equal(got.name, 'generalisation.csv');
      const want = await batchGeneralisation(c.settings);
      assert.equal(want.status, 0, want.said.join('\n'));
      assert.ok(want.csv.length > 0);
      if (c.diverges) assert.match(want.csv.toString(), /,delta,nan,nan,nan,nan/);
      await sameBytes(got.bytes, want.csv, `${label}-generalisation.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// The curve's own refusal, as batch mode words it: the same sentence in the same language (a
// count of 0 passes the list's reading and is refused by the curve's check).
const refused = { inputs: 8, outputs: 2, prototypes: 2, noise: 0.2, perPrototype: '2,0', fresh: 2, rate: 0.01, epochs: 10, trials: 2, seed: '1' };

test("a refused setting is said in the batch program's sentence, and the curve before stays", { skip }, async (t) => {
  for (const language of ['en', 'de']) {
    await t.test(language, async () => {
      const { context, page, problems } = await opened('served', language);
      await enter(page, { ...refused, perPrototype: '2,3' }, language);
      await measure(page);
      const before = (await saveCsv(page)).bytes;
      await enter(page, refused, language);
      await measure(page);
      const want = await batchGeneralisation(refused, language);
      assert.equal(want.status, 2, want.said.join('\n'));
      assert.equal(want.csv, null);
      // Batch mode's sentence comes first, its usage after it.
      const sentence = want.said[0];
      if (language === 'en') assert.equal(sentence, 'The exemplars per prototype must be whole numbers from 1 to 32767.');
      else assert.notEqual(sentence, 'The exemplars per prototype must be whole numbers from 1 to 32767.', 'said in English on the German page');
      assert.deepEqual(await messageLines(page), [sentence]);
      await sameBytes((await saveCsv(page)).bytes, before, `${language}-refused-curve-before.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
