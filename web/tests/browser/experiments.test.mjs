// The page's experiments in Debian's chromium, held to the desktop program's batch mode: the
// degradation curve's CSV is `--sweep`'s bytes and Cancel ends a long curve while the page keeps
// painting; a damaged cue's readouts are what `--test` recalls for the same cue; the runs kept
// side by side save `--compare`'s long CSV; an address opens the state it names, says what it
// ignored, and Copy Link writes one that opens the same state again. The new states pass the
// accessibility check at a phone's and a full-HD width, light and dark.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { downloadBytes, repoRoot } from './harness.mjs';
import { readLinguist } from '../../tools/linguist.mjs';
import { batchArguments, desktopRun, examplesDir } from './desktop.mjs';
import { pageFixture, openPage, chooseExample, enterSettings, train, typed, sameBytes, state, frameWait } from './page.mjs';

const pages = pageFixture();
const { skip, source, opened } = pages;

// ------------------------------------------------------------ the degradation curve

// The levels box as the student types it: FIRST:LAST:STEP in the region's decimal mark.
const levelsTyped = (levels, language) => levels.map((v) => typed(v, language)).join(':');

// Draws the curve with the exploring part's boxes and waits for it to end (drawn, refused or
// cancelled): the Draw button is disabled from the click until then.
async function drawCurve(page, { damage, levels, trials, seed }, language) {
  await page.check(`input[name="x-curve-kind"][value="${damage}"]`);
  await page.fill('#x-levels', levelsTyped(levels, language));
  await page.fill('#x-trials', String(trials));
  await page.fill('#x-seed', seed);
  await page.click('#x-draw-curve');
  await curveEnded(page, 120_000);
}

async function curveEnded(page, timeout) {
  await page.waitForFunction(() => !document.getElementById('x-draw-curve').disabled, null, { timeout });
}

const saveCurveCsv = (page) => downloadBytes(page, () => page.click('#x-save-csv'));

function sweepArguments(settings, curve) {
  return [
    ...batchArguments(settings),
    '--sweep', curve.damage,
    '--levels', curve.levels.join(':'),
    '--trials', String(curve.trials),
    '--seed', curve.seed,
    '--sweep-csv', 'curve.csv',
  ];
}

// Cue damage and weight damage, each in both languages and from both sources, with seeds that
// are not the boxes' first one (the largest seed too).
const curves = [
  { from: 'served', language: 'en', example: 'correlated.net', settings: { rule: 'delta', rate: 0.1, maxEpochs: 100, print: 10 },
    curve: { damage: 'flip', levels: [0, 1, 0.25], trials: 5, seed: '7' } },
  { from: 'file', language: 'de', example: 'overlaps.net', settings: { rule: 'hebb', rate: 0.1, maxEpochs: 20, print: 5 },
    curve: { damage: 'lesion', levels: [0, 0.8, 0.2], trials: 4, seed: '18446744073709551615' } },
  { from: 'served', language: 'de', example: 'orthogonal.net', settings: { rule: 'delta', rate: 0.3, maxEpochs: 50, print: 10 },
    curve: { damage: 'noise', levels: [0, 1.5, 0.5], trials: 3, seed: '42' } },
  { from: 'file', language: 'en', example: 'correlated.net', settings: { rule: 'hebb', rate: 0.1, maxEpochs: 30, print: 10 },
    curve: { damage: 'weight-noise', levels: [0, 1, 0.5], trials: 6, seed: '3' } },
];

test("the degradation curve's CSV is --sweep's bytes for the same memory, damage, levels, trials and seed", { skip }, async (t) => {
  for (const c of curves) {
    const label = `${c.from}-${c.language}-${c.example}-${c.settings.rule}-${c.curve.damage}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await chooseExample(page, c.example);
      await enterSettings(page, c.settings, c.language);
      await train(page);
      await drawCurve(page, c.curve, c.language);
      assert.equal(await page.isHidden('#x-curve-message'), true, `${label}: ${await page.textContent('#x-curve-message')}`);
      const got = await saveCurveCsv(page);
      assert.equal(got.name, `${c.example.replace(/\.net$/, '')}-${c.curve.damage}.csv`);
      const want = await desktopRun(c.example, sweepArguments(c.settings, c.curve), ['curve.csv'], c.language);
      await sameBytes(got.bytes, want['curve.csv'], `${label}-curve.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// The same curve on the least-squares weights of the same patterns is batch mode's
// --least-squares-sweep-csv, and the distance of the trained weights to them is said.
test("the curve on the least-squares weights is --least-squares-sweep-csv's bytes", { skip }, async (t) => {
  for (const c of [curves[0], curves[1]]) {
    const label = `${c.from}-${c.language}-${c.example}-least-squares-${c.curve.damage}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await chooseExample(page, c.example);
      await enterSettings(page, c.settings, c.language);
      await train(page);
      await page.check('input[name="x-weights"][value="least-squares"]');
      await page.waitForFunction(() => document.getElementById('x-distance').textContent !== '');
      await drawCurve(page, c.curve, c.language);
      assert.equal(await page.isHidden('#x-curve-message'), true, `${label}: ${await page.textContent('#x-curve-message')}`);
      const got = await saveCurveCsv(page);
      const args = [...sweepArguments(c.settings, c.curve), '--least-squares-sweep-csv', 'least.csv'];
      const want = await desktopRun(c.example, args, ['least.csv'], c.language);
      await sameBytes(got.bytes, want['least.csv'], `${label}-least.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('Cancel ends a long curve at once, the page paints while it runs, and the curve before stays', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  await chooseExample(page, 'large.net');
  await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: 100, print: 10 }, 'en');
  await train(page);
  const small = { damage: 'flip', levels: [0, 1, 0.5], trials: 2, seed: '1' };
  await drawCurve(page, small, 'en');
  const before = (await saveCurveCsv(page)).bytes;
  assert.match(before.toString('latin1'), /^damage,level,mean_cosine,sd_cosine,recalled\nflip,0,/);

  // 1001 levels of 2000 trials on 200 patterns: minutes of work, cancelled within seconds.
  await page.check('input[name="x-curve-kind"][value="weight-noise"]');
  await page.fill('#x-levels', '0:1:0.001');
  await page.fill('#x-trials', '2000');
  await page.click('#x-draw-curve');
  await page.waitForFunction(() => document.getElementById('x-progress').value > 0, null, { timeout: 30_000 });
  assert.equal(await page.isVisible('#x-progress-box'), true);
  for (let k = 0; k < 5; ++k) {
    const waited = await frameWait(page);
    assert.ok(waited < 1000, `a frame took ${waited} ms during the curve`);
  }
  // The saves wait for the curve: the one they would save is not yet the one being drawn.
  assert.equal(await page.isDisabled('#x-save-csv'), true);
  const cancelledAt = Date.now();
  await page.click('#x-cancel');
  await curveEnded(page, 10_000);
  const took = Date.now() - cancelledAt;
  assert.ok(took < 5000, `Cancel took ${took} ms to end the curve`);
  assert.equal(await page.isHidden('#x-progress-box'), true);
  assert.equal(await page.isHidden('#x-curve-message'), true, await page.textContent('#x-curve-message'));
  assert.equal(await page.isDisabled('#x-cancel'), true);
  // The curve shown and saved is still the small one, and its words say so.
  assert.match(await page.textContent('#x-curve-done'), /flip/i);
  await sameBytes((await saveCurveCsv(page)).bytes, before, 'cancelled-curve-before.csv');
  // Nothing of the cancelled curve is left in the worker: the small one again gives its bytes.
  await drawCurve(page, small, 'en');
  await sameBytes((await saveCurveCsv(page)).bytes, before, 'curve-after-cancel.csv');
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ a damaged cue

// The example's patterns: { outputs, inputs, input: [[...]], desired: [[...]] }.
function patternsOf(example) {
  const lines = readFileSync(path.join(examplesDir, example), 'utf8').trim().split(/\r?\n/);
  const [outputs, , inputs, count] = lines[0].split(',').map(Number);
  const row = (line) => line.split(',').map(Number);
  return {
    outputs,
    inputs,
    input: lines.slice(1, 1 + count).map(row),
    desired: lines.slice(1 + count, 1 + 2 * count).map(row),
  };
}

// A number the page shows, read back (either decimal mark).
const numberIn = (text) => {
  const m = /(-?\d+(?:[.,]\d+)?(?:e[-+]?\d+)?)(?!.*\d)/i.exec(text);
  assert.ok(m, `no number in ${JSON.stringify(text)}`);
  return Number(m[1].replace(',', '.'));
};
// A result as the page shows it: six significant digits.
const sixDigits = (value) => Number(Number(value).toPrecision(6));

const cues = [
  // The cue as stored: its own pattern, at its own cosine.
  { pattern: 2, kind: 'flip', amount: 0, seed: '1' },
  // Every value flipped: the cue negated, whatever the draws.
  { pattern: 2, kind: 'flip', amount: 1, seed: '1' },
  // Part of the values flipped or set to 0, as the seed draws them.
  { pattern: 1, kind: 'flip', amount: 0.5, seed: '5' },
  { pattern: 3, kind: 'zero', amount: 0.5, seed: '11' },
  // Nothing left of the cue: no response, recalled as no pattern.
  { pattern: 3, kind: 'zero', amount: 1, seed: '1' },
];

test("a damaged cue's cosine, SSE and recalled pattern are what the desktop recalls for that cue", { skip }, async (t) => {
  const example = 'correlated.net';
  const settings = { rule: 'delta', rate: 0.1, maxEpochs: 100, print: 10 };
  const net = patternsOf(example);
  for (const language of ['en', 'de']) {
    await t.test(language, async () => {
      const { context, page, problems } = await opened('served', language);
      await chooseExample(page, example);
      await enterSettings(page, settings, language);
      await train(page);
      for (const c of cues) {
        const label = `${language} pattern ${c.pattern} ${c.kind} ${c.amount} seed ${c.seed}`;
        await page.fill('#x-pattern', String(c.pattern));
        await page.check(`input[name="x-cue-kind"][value="${c.kind}"]`);
        await page.fill('#x-cue-amount', typed(c.amount, language));
        await page.fill('#x-seed', c.seed);
        // Cleared by hand, so that each cue waits for its own answer.
        await page.evaluate(() => {
          document.getElementById('x-cosine').textContent = '';
        });
        await page.click('#x-present');
        await page.waitForFunction(() => document.getElementById('x-cosine').textContent !== '', null, { timeout: 10_000 });
        assert.equal(await page.isHidden('#x-message'), true, `${label}: ${await page.textContent('#x-message')}`);

        // The cue as drawn, from its cells' words; the desktop recalls it as a test file.
        const cue = await page.$$eval('#x-cue button.cue-cell', (cells) => cells.map((b) => b.getAttribute('aria-label')));
        assert.equal(cue.length, net.inputs, label);
        const values = cue.map(numberIn);
        const original = net.input[c.pattern - 1];
        if (c.kind === 'flip' && c.amount === 0) assert.deepEqual(values, original, label);
        if (c.kind === 'zero' && c.amount === 1) assert.deepEqual(values.map(Math.abs), original.map(() => 0), label);
        const testFile = `${net.outputs},0,${net.inputs},1\n${values.join(',')}\n${net.desired[c.pattern - 1].join(',')}\n`;
        const want = await desktopRun(example, [...batchArguments(settings), '--test', 'cue.net', '--test-csv', 'cue.csv'], ['cue.csv'], language, {
          'cue.net': testFile,
        });
        const [header, line] = want['cue.csv'].toString('latin1').trim().split('\n');
        assert.equal(header, 'pattern,sse,cosine,recalled_as');
        const [, sse, cosine, recalledAs] = line.split(',');

        assert.equal(numberIn(await page.textContent('#x-cosine')), sixDigits(cosine), `${label}: cosine`);
        assert.equal(numberIn(await page.textContent('#x-sse')), sixDigits(sse), `${label}: SSE`);
        const recalled = await page.textContent('#x-recalled');
        const q = Number(recalledAs);
        if (language === 'en') {
          const words = q === 0 ? 'recalled as no pattern' : q === c.pattern ? `recalled as pattern ${q}` : `recalled as pattern ${q} (!)`;
          assert.equal(recalled, words, label);
        } else {
          assert.equal(recalled.match(/\d+/)?.[0], q === 0 ? undefined : String(q), `${label}: ${recalled}`);
          assert.equal(recalled.includes('(!)'), q !== 0 && q !== c.pattern, `${label}: ${recalled}`);
        }
        // Recalled as its own pattern or not, the class says it too.
        assert.equal(await page.$eval('#x-recalled', (e) => e.classList.contains('wrong')), q !== c.pattern, label);
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// ------------------------------------------------------------ runs kept side by side

async function keepRun(page, count) {
  await page.click('#keep-run');
  await page.waitForFunction((n) => document.querySelectorAll('#kept-list li').length === n, count, { timeout: 10_000 });
}

// --compare writes its labels with a point and English words in every language, as files for
// other programs are written; the page labels a kept run as the chart screen does, in the
// region's marks and the student's words from the program's translation ("Delta 0,05, 40
// Epochen" in German). Every other byte is the same.
function inPageLabels(csv, language) {
  if (language === 'en') return csv;
  const words = readLinguist(readFileSync(path.join(repoRoot, 'translations', `mnemra-razu_${language}.ts`), 'utf8')).contexts.PlotSSEdata;
  const said = (source, ...values) => {
    assert.equal(typeof words[source], 'string', `${language}: no translation of "${source}"`);
    return words[source].replace(/%(\d)/g, (_, k) => values[Number(k) - 1]);
  };
  const text = csv.toString('utf8').replace(/^(\d+,")([^"]*)"/gm, (_, start, label) => {
    const parts = /^(\w+ [0-9.e+-]+), (?:(\d+) epochs?|diverged at epoch (\d+))$/.exec(label);
    assert.ok(parts, `--compare's label "${label}"`);
    const [, settings, epochs, diverged] = parts;
    const inMarks = settings.replace(/(\d)\.(\d)/g, '$1,$2');
    if (diverged !== undefined) return `${start}${said('%1, diverged at epoch %2', inMarks, diverged)}"`;
    return `${start}${epochs === '1' ? said('%1, 1 epoch', inMarks) : said('%1, %2 epochs', inMarks, epochs)}"`;
  });
  return Buffer.from(text, 'utf8');
}

const compared = [
  { rule: 'delta', rate: 0.05 },
  { rule: 'hebb', rate: 0.1 },
  { rule: 'delta', rate: 0.2 },
];

test("two kept runs and the current one save --compare's long CSV", { skip }, async (t) => {
  const example = 'correlated.net';
  for (const [from, language] of [['served', 'en'], ['file', 'de']]) {
    await t.test(`${from}, ${language}`, async () => {
      const { context, page, problems } = await opened(from, language);
      await chooseExample(page, example);
      for (const [k, run] of compared.entries()) {
        await enterSettings(page, { ...run, maxEpochs: 40, print: 4 }, language);
        await train(page);
        if (k < compared.length - 1) await keepRun(page, k + 1);
      }
      assert.equal(await page.isHidden('#kept-message'), true, await page.textContent('#kept-message'));
      const got = await downloadBytes(page, () => page.click('#save-runs'));
      assert.equal(got.name, 'correlated-sse-runs.csv');
      const args = ['--compare', ...compared.flatMap((r) => ['--run', `${r.rule}:${r.rate}`]), '--max-epochs', '40', '--print', '4', '--sse-csv', 'runs.csv'];
      const want = (await desktopRun(example, args, ['runs.csv'], language))['runs.csv'];
      await sameBytes(got.bytes, inPageLabels(want, language), `${from}-${language}-runs.csv`);
      if (language === 'de') {
        // The German word, on the chart's legend (the kept runs' names and the bars' run) and in the file.
        assert.equal(await page.textContent('#kept-name-0'), '1. Delta 0,05, 40 Epochen');
        assert.equal(await page.inputValue('#kept-label'), 'Delta 0,2, 40 Epochen');
        assert.ok(got.bytes.toString('utf8').includes('\n3,"Delta 0,2, 40 Epochen",40,'), got.bytes.toString('utf8'));
        // Another language says the run's own label again in its words.
        await page.selectOption('#language', 'fr');
        await page.waitForFunction(() => document.getElementById('kept-label').value === 'Delta 0,2, 40 \u00e9poques', null, { timeout: 10_000 });
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// ------------------------------------------------------------ the state in the address

async function boxes(page) {
  return page.evaluate(() => ({
    example: document.getElementById('example').value,
    file: document.getElementById('info-file').textContent,
    rule: document.getElementById('rule-delta').checked ? 'delta' : 'hebb',
    rate: document.getElementById('rate').value,
    useMax: document.getElementById('use-max').checked,
    epochs: document.getElementById('sweeps').value,
    print: document.getElementById('print-sweeps').value,
    // The section the keyboard starts in.
    view: document.activeElement?.closest('main > section[id]')?.id ?? null,
  }));
}

const withFragment = (url, fragment) => url.replace(/#.*$/, '') + fragment;

test('an address opens the state it names, says what it ignored, and Copy Link opens the same state again', { skip }, async (t) => {
  for (const [from, language] of [['served', 'en'], ['file', 'de']]) {
    await t.test(`${from}, ${language}`, async () => {
      const url = source(from).url;
      const named = '#example=correlated.net&rule=delta&rate=0.05&epochs=40&print=10&view=chart';
      const { context, page, problems } = await openPage(pages.browser, withFragment(url, named), language);
      await page.waitForFunction(() => document.getElementById('info-file').textContent === 'correlated.net');
      assert.deepEqual(await boxes(page), {
        example: 'correlated.net',
        file: 'correlated.net',
        rule: 'delta',
        rate: typed(0.05, language),
        useMax: true,
        epochs: '40',
        print: '10',
        view: 'chart-card',
      });
      assert.equal(await page.isHidden('#link-ignored'), true);

      // Malformed parts are named, in the address's order; the rest is taken.
      const malformed = '#example=nosuch.net&rule=delta&rate=0,1&epochs=0&colour=red&print=7';
      const second = await context.newPage();
      await second.goto(withFragment(url, malformed));
      await second.waitForSelector('body[data-ready="true"]');
      await second.waitForSelector('#link-ignored:not([hidden])');
      const sentence = await second.textContent('#link-ignored');
      const ignored = ['example=nosuch.net', 'rate=0,1', 'epochs=0', 'colour=red'];
      if (language === 'en') assert.equal(sentence, `Part of the address was ignored: ${ignored.join(', ')}.`);
      else assert.ok(sentence.includes(ignored.join(', ')), sentence);
      const taken = await boxes(second);
      assert.deepEqual([taken.rule, taken.print], ['delta', '7']);
      await second.close();

      // Changed by hand, then Copy Link: the address opens those values again.
      await page.selectOption('#example', 'xor.net');
      await page.waitForFunction(() => document.getElementById('info-file').textContent === 'xor.net');
      await enterSettings(page, { rule: 'hebb', rate: 0.3, maxEpochs: 25, print: 5 }, language);
      await page.focus('#hinton');
      await page.click('#copy-link');
      await page.waitForFunction(() => document.getElementById('link-copied').textContent !== '');
      const copied = page.url();
      assert.match(copied, /#example=xor\.net&rule=hebb&rate=0\.3&epochs=25&print=5&view=weights$/);
      const again = await openPage(pages.browser, copied, language);
      await again.page.waitForFunction(() => document.getElementById('info-file').textContent === 'xor.net');
      assert.deepEqual(await boxes(again.page), {
        example: 'xor.net',
        file: 'xor.net',
        rule: 'hebb',
        rate: typed(0.3, language),
        useMax: true,
        epochs: '25',
        print: '5',
        view: 'weights',
      });
      assert.deepEqual(again.problems, []);
      await again.context.close();
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// ------------------------------------------------------------ the new states, checked and pictured

test('a curve drawn, runs kept and an ignored address pass the accessibility check at 360 and 1920 px, light and dark', { skip }, async (t) => {
  for (const [language, scheme] of [['en', 'light'], ['de', 'dark']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const label = `${language}-${scheme}`;
      const { context, page, problems } = await openPage(pages.browser, withFragment(source('served').url, '#example=correlated.net&rate=fast&view=explore'), language, { scheme });
      await page.waitForSelector('#link-ignored:not([hidden])');
      await state(page, 'link-ignored', label);
      await enterSettings(page, { rule: 'delta', rate: 0.05, maxEpochs: 40, print: 4 }, language);
      await train(page);
      await keepRun(page, 1);
      await enterSettings(page, { rule: 'delta', rate: 0.2, maxEpochs: 40, print: 4 }, language);
      await train(page);
      await keepRun(page, 2);
      await state(page, 'kept-runs', label);
      await drawCurve(page, { damage: 'flip', levels: [0, 1, 0.1], trials: 10, seed: '1' }, language);
      await page.fill('#x-pattern', '2');
      await page.click('#x-present');
      await page.waitForFunction(() => document.getElementById('x-cosine').textContent !== '');
      await state(page, 'curve', label);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
