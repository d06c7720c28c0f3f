// Another file beside the loaded one, on the page in Debian's chromium, held to the desktop
// program's batch mode: a test file's recall saves `--test-csv`'s bytes and the probe and the
// exploring part name the training pattern each test pattern is recalled as; training on later
// files from the present weights saves `--then-csv`'s bytes, with the SSE on the file before
// drawn as a kept run while it is forgotten; a file of other sizes or a bad file is refused with
// the desktop's sentence and changes nothing. The new states pass the accessibility check and are
// pictured at a phone's and a full-HD width.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { downloadBytes } from './harness.mjs';
import { badFiles, batchArguments, desktopLoadError, desktopRun } from './desktop.mjs';
import { pageFixture, chooseExample, enterSettings, present, train, sameBytes, saveReport, saveSseCsv, state } from './page.mjs';

const pages = pageFixture();
const { skip, opened } = pages;

const file = (name, content) => ({ name, mimeType: 'text/plain', buffer: Buffer.from(content, 'utf8') });

async function useTestFile(page, name, content) {
  await page.setInputFiles('#tf-file', file(name, content));
  await page.waitForFunction((n) => document.getElementById('tf-source').textContent.includes(n), name, { timeout: 10_000 });
}

// The rows of a CSV after its header, split at the commas.
const rows = (bytes) => bytes.toString('utf8').trim().split('\n').slice(1).map((line) => line.split(','));

// Test files of the training file's sizes: noisy and partial versions of its patterns, a
// prototype none of them is, and one whose desired outputs are not the training file's.
const recalls = [
  { from: 'served', language: 'en', example: 'correlated.net', settings: { rule: 'delta', rate: 0.1, maxEpochs: 100, print: 10 },
    name: 'noisy.net', content: '2,0,4,3\n1,1,0,0.2\n0,0.9,1,0\n1,1,1,0\n1,0\n0,1\n1,1\n' },
  { from: 'file', language: 'de', example: 'orthogonal.net', settings: { rule: 'hebb', rate: 0.1, maxEpochs: 20, print: 5 },
    name: 'protos.net', content: '3,0,4,2\n0.5,0.5,0,0\n0,0,0,-1\n1,0,0\n0,0,1\n' },
  { from: 'served', language: 'de', example: 'xor.net', settings: { rule: 'delta', rate: 0.2, maxEpochs: 30, print: 3 },
    name: 'half.net', content: '1,0,3,3\n0.5,0.5,1\n1,1,1\n0,0,0\n1\n0\n0\n' },
];

test("a test file's recall saves --test-csv's bytes, and the probe and the exploring part say what each pattern is recalled as", { skip }, async (t) => {
  for (const c of recalls) {
    const label = `${c.from}-${c.language}-${c.example}-${c.name}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await chooseExample(page, c.example);
      await enterSettings(page, c.settings, c.language);
      await train(page);
      await useTestFile(page, c.name, c.content);
      assert.equal(await page.isHidden('#tf-message'), true, `${label}: ${await page.textContent('#tf-message')}`);
      const got = await downloadBytes(page, () => page.click('#tf-save'));
      assert.equal(got.name, c.name.replace(/\.net$/, '-test.csv'));
      const args = [...batchArguments(c.settings), '--test', c.name, '--test-csv', 'test.csv'];
      const want = (await desktopRun(c.example, args, ['test.csv'], c.language, { [c.name]: c.content }))['test.csv'];
      await sameBytes(got.bytes, want, `${label}-test.csv`);

      // Every test pattern's block in the probe names the training pattern the CSV names.
      for (const [pattern, sse, , recalledAs] of rows(want)) {
        const lines = await present(page, pattern);
        assert.ok(lines[0].includes(c.name) && lines[0].includes(pattern), `${label}: ${lines[0]}`);
        const summary = lines[5];
        if (c.language === 'en') {
          assert.match(summary, new RegExp(`^SSE: \\S+  cosine: \\S+  ${recalledAs === '0' ? 'recalled as no pattern of the training file' : `recalled as pattern ${recalledAs} of the training file`}$`), label);
          assert.equal(Number(summary.split(' ')[1]), Number(Number(sse).toPrecision(15)), `${label}: ${summary}`);
        } else assert.ok(recalledAs === '0' || summary.includes(` ${recalledAs} `), `${label}: ${summary}`);
      }

      // The exploring part cues from the same file: pattern 1, recalled as the CSV says, no "(!)".
      await page.waitForFunction((n) => document.getElementById('x-final').textContent.includes(n), c.name, { timeout: 10_000 });
      const [first] = rows(want);
      const recalled = await page.textContent('#x-recalled');
      assert.equal(recalled.includes('(!)'), false, `${label}: ${recalled}`);
      assert.equal(/\d+/.exec(recalled)?.[0] ?? '0', first[3], `${label}: ${recalled}`);

      // Back to the training file: its patterns again in both parts.
      await page.click('#tf-x-back');
      await page.waitForFunction((n) => !document.getElementById('x-final').textContent.includes(n), c.name, { timeout: 10_000 });
      assert.equal(await page.isDisabled('#tf-save'), true);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// The file trained on next, and the one after it, of the loaded file's sizes.
const stages = [
  { from: 'served', language: 'en', example: 'orthogonal.net', settings: { rule: 'delta', rate: 0.3, maxEpochs: 50, print: 10 },
    later: [{ name: 'overlaps.net', content: '3,0,4,3\n1,1,0,0\n0,1,1,0\n1,1,1,1\n1,0,0\n0,1,0\n0,0,1\n' }] },
  { from: 'file', language: 'de', example: 'correlated.net', settings: { rule: 'hebb', rate: 0.1, maxEpochs: 20, print: 5 },
    later: [
      { name: 'a,b.net', content: '2,0,4,2\n0,0,1,1\n1,0,0,1\n0,1\n1,0\n' },
      { name: 'c.net', content: '2,0,4,1\n1,0,1,0\n1,1\n' },
    ] },
];

async function trainOn(page, name, content) {
  await page.setInputFiles('#then-file', file(name, content));
  await page.waitForFunction((n) => document.getElementById('info-file').textContent === n, name, { timeout: 10_000 });
  // The run goes on from the weights; it has ended when the controls are given back.
  await page.waitForFunction(() => !document.getElementById('start').disabled && !document.getElementById('then-open').disabled, null, { timeout: 60_000 });
}

test("training on later files keeping the weights saves --then-csv's bytes, the file before drawn as it is forgotten", { skip }, async (t) => {
  for (const c of stages) {
    const label = `${c.from}-${c.language}-${c.example}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await chooseExample(page, c.example);
      await enterSettings(page, c.settings, c.language);
      assert.equal(await page.isDisabled('#then-open'), true, 'Train On Another File before any run');
      await train(page);
      let earlier = c.example;
      for (const later of c.later) {
        await trainOn(page, later.name, later.content);
        assert.equal(await page.isHidden('#then-message'), true, `${label}: ${await page.textContent('#then-message')}`);
        // The file before as a kept run: a point where the stage began and at every printout.
        const runs = await page.evaluate(() => window.mnemraPage.engine.keptRuns());
        const line = runs.at(-1);
        if (c.language === 'en') assert.equal(line.label, `SSE of the final weights on ${earlier}`);
        else assert.ok(line.label.includes(earlier), line.label);
        assert.equal(line.points.length, c.settings.maxEpochs / c.settings.print + 1, `${label}: ${JSON.stringify(line.points)}`);
        assert.ok(line.points.every((p, k) => k === 0 || p.epoch === line.points[k - 1].epoch + c.settings.print));
        assert.match(await page.textContent('#kept-list'), new RegExp(earlier.replace(/[.]/g, '\\.')));
        line.last = line.points.at(-1).sse;
        later.line = line;
        earlier = later.name;
      }
      // The chart's note says the run went on from the weights the file before left.
      const svg = (await downloadBytes(page, () => page.click('#save-svg'))).bytes.toString('utf8');
      const words = [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]).join(' ');
      if (c.language === 'en') assert.match(words, /This run went on from the weights another file left, not from zero weights as a new network does\./);
      assert.doesNotMatch(words, /Every run that starts a new network starts from zero weights/);
      const got = await downloadBytes(page, () => page.click('#then-save'));
      assert.equal(got.name, `${c.later.at(-1).name.replace(/\.net$/, '')}-stages.csv`);
      const files = Object.fromEntries(c.later.map((l) => [l.name, l.content]));
      const args = [...batchArguments(c.settings), ...c.later.flatMap((l) => ['--then', l.name]), '--then-csv', 'stages.csv'];
      const want = (await desktopRun(c.example, args, ['stages.csv'], c.language, files))['stages.csv'];
      await sameBytes(got.bytes, want, `${label}-stages.csv`);
      // The line ends at the SSE the CSV gives the file before after the stage that forgot it.
      const csv = want.toString('utf8');
      c.later.forEach((later, k) => {
        const before = k === 0 ? c.example : c.later[k - 1].name;
        const quoted = (n) => (n.includes(',') ? `"${n}"` : n);
        const row = csv.split('\n').find((r) => r.startsWith(`${k + 2},${quoted(later.name)},${quoted(before)},`));
        assert.ok(row, `${label}: no row for stage ${k + 2} on ${before}`);
        assert.equal(later.line.last, Number(row.slice(row.lastIndexOf(',') + 1)), `${label}: ${row}`);
      });
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('a file of other sizes or a bad file is refused with the desktop\'s sentence and changes nothing', { skip }, async (t) => {
  const bad = badFiles()[0];
  for (const [from, language] of [['served', 'en'], ['file', 'de']]) {
    await t.test(`${from}, ${language}`, async () => {
      const { context, page, problems } = await opened(from, language);
      await chooseExample(page, 'correlated.net');
      await enterSettings(page, { rule: 'delta', rate: 0.1, maxEpochs: 40, print: 10 }, language);
      await train(page);
      const report = (await saveReport(page)).bytes;
      const sse = (await saveSseCsv(page)).bytes;
      const source = await page.textContent('#tf-source');
      const xor = '1,0,3,4\n0,0,1\n0,1,1\n1,0,1\n1,1,1\n0\n1\n1\n0\n';
      const otherSizes = "xor.net has 3 input and 1 output units, the memory 4 input and 2 output units: only a file of the memory's sizes can be recalled or trained on with its weights.";
      const badSentence = await desktopLoadError('bad.net', bad.content, language);
      for (const [chooser, message] of [['#tf-file', '#tf-message'], ['#tf-x-file', '#tf-x-message'], ['#then-file', '#then-message']]) {
        await page.setInputFiles(chooser, file('xor.net', xor));
        await page.waitForSelector(`${message}:not([hidden])`);
        const said = await page.textContent(message);
        if (language === 'en') assert.equal(said, otherSizes);
        else assert.ok(['xor.net', '3', '1', '4', '2'].every((n) => said.includes(n)) && said !== otherSizes, said);
        await page.setInputFiles(chooser, file('bad.net', bad.content));
        await page.waitForFunction(([m, s]) => document.querySelector(m).textContent === s, [message, badSentence], { timeout: 10_000 });
      }
      // The loader's sentence on show is said again in the language the student switches to.
      if (language === 'en') {
        const german = await desktopLoadError('bad.net', bad.content, 'de');
        assert.notEqual(german, badSentence);
        await page.selectOption('#language', 'de');
        await page.waitForFunction((s) => document.getElementById('then-message').textContent === s, german, { timeout: 10_000 });
        await page.selectOption('#language', 'en');
        await page.waitForFunction((s) => document.getElementById('then-message').textContent === s, badSentence, { timeout: 10_000 });
      }
      // The memory, the training file and the probe's source are as they were.
      assert.equal(await page.textContent('#info-file'), 'correlated.net');
      assert.equal(await page.textContent('#tf-source'), source);
      assert.equal(await page.isDisabled('#tf-save'), true);
      assert.equal(await page.isDisabled('#then-save'), true);
      await sameBytes((await saveReport(page)).bytes, report, `${from}-${language}-report-after-refusals.txt`);
      await sameBytes((await saveSseCsv(page)).bytes, sse, `${from}-${language}-sse-after-refusals.csv`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('a test file probed and a file trained on next pass the accessibility check at 360 and 1920 px', { skip }, async (t) => {
  for (const [language, scheme] of [['en', 'light'], ['de', 'dark'], ['fr', 'light'], ['fr', 'dark']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const label = `${language}-${scheme}`;
      const { context, page, problems } = await opened('served', language, { scheme });
      await chooseExample(page, 'orthogonal.net');
      await enterSettings(page, { rule: 'delta', rate: 0.3, maxEpochs: 30, print: 5 }, language);
      await train(page);
      await useTestFile(page, 'protos.net', '3,0,4,2\n0.5,0.5,0,0\n0,0,0,-1\n1,0,0\n0,0,1\n');
      await present(page, 1);
      await state(page, 'test-file', label);
      await trainOn(page, 'overlaps.net', '3,0,4,3\n1,1,0,0\n0,1,1,0\n1,1,1,1\n1,0,0\n0,1,0\n0,0,1\n');
      await page.setInputFiles('#then-file', file('xor.net', '1,0,3,1\n0,0,1\n0\n'));
      await page.waitForSelector('#then-message:not([hidden])');
      await state(page, 'train-on-another-file', label);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
