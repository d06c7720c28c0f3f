// The capacity run on the page in Debian's chromium, held to `mnemra-razu --capacity`: the CSV the
// page saves is the batch program's bytes for the same pool and settings, a rule that diverges is
// said in the batch program's sentence, a refused setting in the desktop's, the rate follows the
// pool's bound until typed, and Cancel ends a long run within seconds while the page keeps
// painting, also when no unit of it has ended. The new states pass the accessibility check and are pictured at 360 and 1920 px.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { downloadBytes } from './harness.mjs';
import { examplesDir, languages, program } from './desktop.mjs';
import { pageFixture, chooseExample, typed, sameBytes, state, frameWait } from './page.mjs';

const run = promisify(execFile);
const pages = pageFixture();
const { skip, opened } = pages;

// ------------------------------------------------------------ the batch program's side

// `--capacity` with the settings: { example (a file of examples/, the pool) | inputs, outputs,
// trials, seed; maxPatterns, rate, epochs }. Answers the CSV's bytes (null when none was written),
// the exit status and the standard error's lines without the program's name.
async function batchCapacity(settings, language = 'en') {
  if (!existsSync(program)) throw new Error(`${program} is missing: build it first (tools/build.sh program)`);
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-capacity-'));
  try {
    const args = ['--capacity'];
    if (settings.example) {
      await writeFile(path.join(folder, settings.example), await readFile(path.join(examplesDir, settings.example)));
      args.push('--batch', settings.example);
    } else {
      args.push('--inputs', String(settings.inputs), '--outputs', String(settings.outputs), '--trials', String(settings.trials), '--seed', settings.seed);
    }
    args.push('--max-patterns', String(settings.maxPatterns), '--rate', String(settings.rate), '--max-epochs', String(settings.epochs));
    args.push('--capacity-csv', 'capacity.csv', '--lang', language);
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
    const csvPath = path.join(folder, 'capacity.csv');
    const csv = existsSync(csvPath) ? await readFile(csvPath) : null;
    const said = stderr.split('\n').filter((line) => line !== '').map((line) => line.replace(/^mnemra-razu: /, ''));
    return { csv, status, said };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// ------------------------------------------------------------ the page's side

// The capacity part's boxes as the student fills them, in the region's decimal mark; an example
// is loaded first and its own patterns chosen, else the generated pools.
async function enterCapacity(page, settings, language) {
  if (settings.example) {
    await chooseExample(page, settings.example);
    await page.check('#cap-own');
  } else {
    await page.check('#cap-random');
    await page.fill('#cap-inputs', String(settings.inputs));
    await page.fill('#cap-outputs', String(settings.outputs));
    await page.fill('#cap-trials', String(settings.trials));
    await page.fill('#cap-seed', settings.seed);
  }
  await page.fill('#cap-max', String(settings.maxPatterns));
  await page.fill('#cap-rate', typeof settings.rate === 'number' ? typed(settings.rate, language) : settings.rate);
  await page.fill('#cap-epochs', String(settings.epochs));
}

async function measure(page, timeout = 120_000) {
  await page.click('#cap-measure');
  await measured(page, timeout);
}

// Measure is disabled from the click until the run has ended (drawn, refused or cancelled).
async function measured(page, timeout) {
  await page.waitForFunction(() => !document.getElementById('cap-measure').disabled, null, { timeout });
}

const saveCsv = (page) => downloadBytes(page, () => page.click('#cap-save-csv'));
const messageLines = async (page) => ((await page.isHidden('#cap-message')) ? [] : (await page.textContent('#cap-message')).split('\n'));

// Both rules, random pools and a problem's own patterns, a seed that is not the box's first (the
// largest too), typed in English and in German, from the served folder and the single file.
const curves = [
  { from: 'served', language: 'en', settings: { inputs: 16, outputs: 8, trials: 5, seed: '7', maxPatterns: 12, rate: 0.03, epochs: 50 } },
  { from: 'file', language: 'de', settings: { inputs: 10, outputs: 10, trials: 3, seed: '18446744073709551615', maxPatterns: 8, rate: 0.05, epochs: 40 } },
  { from: 'served', language: 'de', settings: { example: 'correlated.net', maxPatterns: 3, rate: 0.1, epochs: 100 } },
  { from: 'file', language: 'en', settings: { example: 'digits.net', maxPatterns: 7, rate: 0.005, epochs: 60 } },
];

// Cancel ends the run within five seconds, as a cancelled run ends: the progress gone, no message.
async function cancelEnds(page, timeout) {
  const cancelledAt = Date.now();
  await page.click('#cap-cancel');
  await measured(page, timeout);
  const took = Date.now() - cancelledAt;
  assert.ok(took < 5000, `Cancel took ${took} ms to end the run`);
  assert.equal(await page.isHidden('#cap-progress-box'), true);
  assert.deepEqual(await messageLines(page), []);
}

test("the capacity CSV is --capacity's bytes for the same pool, settings and seed", { skip }, async (t) => {
  for (const c of curves) {
    const label = `${c.from}-${c.language}-${c.settings.example ?? `random-${c.settings.seed}`}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await enterCapacity(page, c.settings, c.language);
      await measure(page);
      assert.deepEqual(await messageLines(page), [], label);
      assert.equal(await page.isVisible('#cap-chart'), true);
      const got = await saveCsv(page);
      assert.equal(got.name, 'capacity.csv');
      const want = await batchCapacity(c.settings);
      assert.equal(want.status, 0, want.said.join('\n'));
      await sameBytes(got.bytes, want.csv, `${label}-capacity.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// Above the bound the Delta rule's error grows: batch mode then writes nothing and says at which
// P, with the bound and a safe rate; the page draws the rest of the chart and says the same.
const diverging = [
  { name: 'random pools of 64 inputs at the training screen\'s rate', settings: { inputs: 64, outputs: 8, trials: 2, seed: '3', maxPatterns: 4, rate: 0.1, epochs: 100 } },
  { name: "large.net's own patterns at 0.05", settings: { example: 'large.net', maxPatterns: 3, rate: 0.05, epochs: 30 } },
];

test('a Delta rate that diverges is said in the batch program\'s sentence and marked on the chart', { skip }, async (t) => {
  for (const c of diverging) {
    await t.test(c.name, async () => {
      const { context, page, problems } = await opened('served', 'en');
      await enterCapacity(page, c.settings, 'en');
      await measure(page);
      const want = await batchCapacity(c.settings);
      assert.equal(want.status, 1);
      assert.equal(want.csv, null);
      assert.ok(want.said.length > 0 && want.said.every((line) => /diverged at P = \d+/.test(line)), want.said.join('\n'));
      assert.deepEqual(await messageLines(page), want.said);
      // The chart is drawn all the same, and its data say where the rule had no numbers.
      assert.equal(await page.isVisible('#cap-chart'), true);
      const csv = (await saveCsv(page)).bytes.toString('latin1');
      assert.match(csv, /^patterns,rule,mean_cosine,sd_cosine,recalled\n1,hebb,[0-9.e-]+,/);
      assert.match(csv, /\n\d+,delta,nan,nan,nan\n/);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// The editor's checks and sentences; the experiment's own refusal word for word as batch mode
// says it, in English and in German.
const refusals = [
  { name: 'no largest P', settings: { inputs: 8, outputs: 8, trials: 2, seed: '1', maxPatterns: '0', rate: 0.1, epochs: 10 }, en: 'The largest number of patterns must be a whole number from 1 to 32767.' },
  { name: 'too many trials', settings: { inputs: 8, outputs: 8, trials: '100001', seed: '1', maxPatterns: 4, rate: 0.1, epochs: 10 }, en: 'The number of trials must be a whole number from 1 to 100000.' },
  { name: 'a negative rate', settings: { inputs: 8, outputs: 8, trials: 2, seed: '1', maxPatterns: 4, rate: '-1', epochs: 10 }, en: 'The learning rate must be a number of at least 0.' },
  { name: 'no epochs', settings: { inputs: 8, outputs: 8, trials: 2, seed: '1', maxPatterns: 4, rate: 0.1, epochs: '0' }, en: 'The most epochs of the Delta rule must be a whole number from 1 to 32767.' },
  { name: 'no units', settings: { inputs: '0', outputs: 8, trials: 2, seed: '1', maxPatterns: 4, rate: 0.1, epochs: 10 }, en: 'The numbers of units and patterns must be whole numbers from 1 to 32767.' },
  { name: 'a seed that is no whole number', settings: { inputs: 8, outputs: 8, trials: 2, seed: '1.5', maxPatterns: 4, rate: 0.1, epochs: 10 }, en: 'Please enter a seed: a whole number from 0 to 18446744073709551615.' },
  { name: 'a pool smaller than asked', settings: { example: 'correlated.net', maxPatterns: 10, rate: 0.1, epochs: 10 }, batch: true },
];

test("a refused setting shows the desktop's sentence, and the curve before stays", { skip }, async (t) => {
  for (const language of ['en', 'de']) {
    await t.test(language, async () => {
      const { context, page, problems } = await opened('served', language);
      // A curve first, which every refusal leaves as it was.
      const first = { inputs: 6, outputs: 4, trials: 2, seed: '5', maxPatterns: 4, rate: 0.05, epochs: 20 };
      await enterCapacity(page, first, language);
      await measure(page);
      const before = (await saveCsv(page)).bytes;
      for (const r of refusals) {
        await enterCapacity(page, r.settings, language);
        await measure(page);
        const lines = await messageLines(page);
        if (r.batch) {
          const want = await batchCapacity(r.settings, language);
          assert.equal(want.status, 2, r.name);
          assert.deepEqual(lines, want.said, r.name);
        } else if (language === 'en') assert.deepEqual(lines, [r.en], r.name);
        else {
          assert.equal(lines.length, 1, r.name);
          assert.notEqual(lines[0], r.en, `${r.name}: said in English on the German page`);
        }
        await sameBytes((await saveCsv(page)).bytes, before, `${language}-${r.name}-curve-before.csv`);
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test("the Delta rate follows the pool's bound B / 4 until the student types one", { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  await page.check('#cap-random');
  // +-1 patterns of N inputs: B = 2 / N, a quarter of it rounded down to two digits.
  await page.fill('#cap-inputs', '64');
  await page.waitForFunction(() => document.getElementById('cap-rate').value === '0.0078');
  await page.fill('#cap-inputs', '200');
  await page.waitForFunction(() => document.getElementById('cap-rate').value === '0.0025');
  // The problem's own patterns: orthogonal.net's one-hot inputs give B = 2, so 0.5.
  await chooseExample(page, 'orthogonal.net');
  await page.waitForFunction(() => document.getElementById('cap-own').checked && document.getElementById('cap-rate').value === '0.5');
  assert.equal(await page.inputValue('#cap-max'), '4');
  // Typed: it stays.
  await page.fill('#cap-rate', '0.2');
  await page.check('#cap-random');
  await page.fill('#cap-inputs', '64');
  await page.waitForTimeout(300);
  assert.equal(await page.inputValue('#cap-rate'), '0.2');
  assert.deepEqual(problems, []);
  await context.close();
});

// A link that leaves the rate out measures at the rate the box shows for its pool (B / 4), as
// Measure would with the same boxes: the CSV is the batch program's at that rate, with no rule
// diverged at the training screen's 0.1 instead.
const unratedLinks = [
  { name: 'the default pool', hash: '#capacity=1&view=capacity' },
  { name: 'random pools of 50 inputs', hash: '#capacity-pool=random&capacity-inputs=50&capacity-outputs=20&capacity-max=20&capacity=1&view=capacity' },
];

test('a capacity link without a rate measures at the rate its box shows', { skip }, async (t) => {
  for (const c of unratedLinks) {
    await t.test(c.name, async () => {
      const { context, page, problems } = await opened('file', 'en', { hash: c.hash });
      await measured(page, 300_000);
      const box = async (id) => page.inputValue(`#cap-${id}`);
      const rate = await box('rate');
      assert.notEqual(rate, '0.1', 'the box kept the training screen\'s rate');
      const settings = {
        inputs: await box('inputs'), outputs: await box('outputs'), trials: await box('trials'), seed: await box('seed'),
        maxPatterns: await box('max'), rate, epochs: await box('epochs'),
      };
      const want = await batchCapacity(settings);
      assert.equal(want.status, 0, want.said.join('\n'));
      assert.deepEqual(await messageLines(page), []);
      await sameBytes((await saveCsv(page)).bytes, want.csv, `unrated-link-${c.name}.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('Cancel ends a long capacity run within seconds, the page paints while it runs, and the page stays usable', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  const small = { inputs: 12, outputs: 6, trials: 3, seed: '2', maxPatterns: 6, rate: 0.04, epochs: 30 };
  await enterCapacity(page, small, 'en');
  await measure(page);
  const before = (await saveCsv(page)).bytes;

  // 60 Ps of 100000 pools of 40 x 40 units: days of work in units of milliseconds each,
  // cancelled within seconds.
  await enterCapacity(page, { inputs: 40, outputs: 40, trials: 100000, seed: '1', maxPatterns: 60, rate: 0.001, epochs: 100 }, 'en');
  await page.click('#cap-measure');
  await page.waitForFunction(() => document.getElementById('cap-progress').value > 0, null, { timeout: 60_000 });
  assert.equal(await page.isVisible('#cap-progress-box'), true);
  assert.match(await page.textContent('#cap-progress-box'), /Storing and presenting P = 1 to 60 patterns\.\.\./);
  for (let k = 0; k < 5; ++k) {
    const waited = await frameWait(page);
    assert.ok(waited < 1000, `a frame took ${waited} ms during the capacity run`);
  }
  // The training part answers meanwhile.
  await chooseExample(page, 'xor.net');
  await cancelEnds(page, 10_000);
  // The curve before stays, and the worker measures again as before.
  await sameBytes((await saveCsv(page)).bytes, before, 'cancelled-capacity-before.csv');
  await enterCapacity(page, small, 'en');
  await measure(page);
  await sameBytes((await saveCsv(page)).bytes, before, 'capacity-after-cancel.csv');
  assert.deepEqual(problems, []);
  await context.close();
});

// A run whose every unit is a minute or more of work (a memory of 300 units at the most epochs the
// box takes): no unit ends for long, but the bar moves on by the unit's epochs, and the worker
// still hears Cancel: the run ends at once, as a cancelled run ends, and the page measures again.
test('Cancel ends a run whose units are each long, though no unit has ended', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  await enterCapacity(page, { inputs: 300, outputs: 300, trials: 1, seed: '1', maxPatterns: 16, rate: 0.001, epochs: 32767 }, 'en');
  await page.click('#cap-measure');
  await page.waitForFunction(() => !document.getElementById('cap-progress-box').hidden, null, { timeout: 10_000 });
  await page.waitForFunction(() => document.getElementById('cap-progress').value > 0, null, { timeout: 10_000 });
  const shown = await page.evaluate(() => document.getElementById('cap-progress').value);
  assert.ok(shown < 1, `the bar at ${shown} of ${await page.evaluate(() => document.getElementById('cap-progress').max)} before any unit ended`);
  await cancelEnds(page, 20_000);
  assert.equal(await page.isDisabled('#cap-save-csv'), true);
  const small = { inputs: 12, outputs: 6, trials: 3, seed: '2', maxPatterns: 6, rate: 0.04, epochs: 30 };
  await enterCapacity(page, small, 'en');
  await measure(page);
  await sameBytes((await saveCsv(page)).bytes, (await batchCapacity(small)).csv, 'capacity-after-long-cancel.csv');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the capacity chart saves as PNG and SVG, drawn as on paper', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en', { scheme: 'dark' });
  await enterCapacity(page, { inputs: 16, outputs: 8, trials: 4, seed: '9', maxPatterns: 10, rate: 0.03, epochs: 40 }, 'en');
  await measure(page);
  const png = await downloadBytes(page, () => page.click('#cap-save-png'));
  assert.equal(png.name, 'capacity.png');
  assert.equal(png.bytes.toString('latin1', 1, 4), 'PNG');
  assert.equal(png.bytes.readUInt32BE(16), 720);
  assert.equal(png.bytes.readUInt32BE(20), 480);
  const svg = (await downloadBytes(page, () => page.click('#cap-save-svg'))).bytes.toString('utf8');
  assert.match(svg, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="720" height="480"/);
  // White paper whatever the screen shows, the title, the legend's names and the dashed curve's.
  assert.match(svg, /<rect x="0" y="0" width="720" height="480" fill="#ffffff"\/>/);
  for (const text of ['How Many Patterns The Memory Holds (N = 16 Inputs)', 'Hebb cosine', 'Delta recalled', '± one sd', '1/sqrt(1 + (P - 1)/N)', 'Patterns stored (P)'])
    assert.ok(svg.includes(`>${text}</text>`), `the SVG has no text ${text}`);
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ the new states, checked and pictured

test('the capacity states pass the accessibility check at 360 and 1920 px in three languages, light and dark', { skip }, async (t) => {
  for (const [language, scheme] of [['en', 'light'], ['de', 'light'], ['fr', 'light'], ['en', 'dark']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const label = `${language}-${scheme}`;
      const { context, page, problems } = await opened('served', language, { scheme });
      await page.evaluate(() => document.getElementById('capacity').scrollIntoView());
      await state(page, 'capacity-ready', label);
      await enterCapacity(page, { inputs: 32, outputs: 16, trials: 6, seed: '4', maxPatterns: 24, rate: 0.02, epochs: 40 }, language);
      await measure(page);
      await state(page, 'capacity-curve', label);
      await enterCapacity(page, { example: 'large.net', maxPatterns: 3, rate: 0.05, epochs: 20 }, language);
      await measure(page);
      assert.equal((await messageLines(page)).length, 1);
      await state(page, 'capacity-diverged', label);
      await enterCapacity(page, { example: 'correlated.net', maxPatterns: 10, rate: 0.1, epochs: 10 }, language);
      await measure(page);
      await state(page, 'capacity-refused', label);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
