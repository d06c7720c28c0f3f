// The study cycle's finer points in Debian's chromium: a training file opened from the disk (file
// picker or drag and drop) reaches the engine as its bytes, so that Latin-1 letters, a byte-order
// mark and CR LF line ends give the batch mode's report, CSV and refusal; a run that outgrows the
// SSE history shows the chart screen's note, in the batch mode's words, while the CSV and the
// report stay the batch mode's; and the SSE chart reads out its printouts from the keyboard, for a
// screen reader once a move, at a phone's width as at a full-HD one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { repoRoot } from './harness.mjs';
import { desktopFileOutputs, desktopLoadError, examplesDir } from './desktop.mjs';
import {
  pageFixture,
  openPage,
  engineIsFake,
  chooseExample,
  problemShown,
  enterSettings,
  train,
  warningShown,
  saveReport,
  saveSseCsv,
  sameBytes,
  state,
} from './page.mjs';

const pages = pageFixture();
const { skip } = pages;
const fixtures = path.join(repoRoot, 'web/tests/browser/fixtures');
const fixture = (name) => readFileSync(path.join(fixtures, name));

// A file from the student's disk, its bytes as they are, through the file picker or dropped on
// the training file's part of the page.
async function pick(page, name, bytes) {
  await page.setInputFiles('#file', { name, mimeType: 'application/octet-stream', buffer: bytes });
}

async function drop(page, name, bytes) {
  const dataTransfer = await page.evaluateHandle(
    ({ name, bytes }) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], name));
      return transfer;
    },
    { name, bytes: [...bytes] },
  );
  await page.dispatchEvent('#problem', 'dragover', { dataTransfer });
  await page.dispatchEvent('#problem', 'drop', { dataTransfer });
}

// Start Training, and wait until the run has ended at `epochs` (train() alone may come back before
// the run has begun).
async function trainTo(page, epochs) {
  // The epochs of the run before are wiped, so that only this run's end is waited for.
  await page.evaluate(() => {
    document.getElementById('status-epochs').textContent = '';
  });
  await train(page);
  await page.waitForFunction(
    (e) =>
      document.getElementById('status-epochs').textContent.replace(/\D/g, '') === String(e) &&
      !document.getElementById('save-report').disabled &&
      !document.getElementById('start').disabled,
    epochs,
    { timeout: 60_000 },
  );
}

async function loadedAs(page, name) {
  await page.waitForFunction((n) => document.getElementById('info-file')?.textContent === n, name, { timeout: 10_000 });
}

async function refusedWith(page) {
  await page.waitForFunction(
    () => !document.getElementById('load-error').hidden && document.getElementById('load-error').textContent !== '',
    null,
    { timeout: 10_000 },
  );
  return page.textContent('#load-error');
}

test('files opened or dropped reach the engine as their bytes: Latin-1 letters, a byte-order mark and CR LF as on the desktop', { skip }, async (t) => {
  const settings = { rule: 'delta', rate: 0.1, maxEpochs: 100, print: 10, sections: 'all' };
  for (const source of pages.sources) {
    for (const language of ['en', 'de']) {
      await t.test(`${source.name}, ${language}`, async () => {
        const { context, page, problems } = await openPage(pages.browser, source.url, language);
        assert.equal(await engineIsFake(page), false, 'the page was built over the stand-in engine');
        // Good files: Latin-1 notes after the values under a name with letters beyond ASCII, and a
        // byte-order mark with CR LF line ends; one through each way in, then the other way.
        const good = [
          ['latin1-notes.net', 'Übung-café.net', pick],
          ['bom-crlf.net', 'bom-crlf.net', drop],
          ['latin1-notes.net', 'latin1-notes.net', drop],
          ['bom-crlf.net', 'Übung-BOM.net', pick],
        ];
        for (const [file, name, how] of good) {
          const label = `${source.name}-${language}-${name}-${how.name}`;
          await how(page, name, fixture(file));
          await loadedAs(page, name);
          await enterSettings(page, settings, language);
          await trainTo(page, settings.maxEpochs);
          assert.equal(await warningShown(page), null, `${label}: the page warned`);
          const want = await desktopFileOutputs(name, fixture(file), settings, language);
          await sameBytes((await saveReport(page)).bytes, want.report, `${label}-report`);
          await sameBytes((await saveSseCsv(page)).bytes, want.sseCsv, `${label}-sse.csv`);
        }
        // Refused files: the byte that is no UTF-8 is quoted as the desktop escapes it ("\xE9"),
        // at the line and column the desktop counts, and the problem before stays.
        const before = await problemShown(page);
        for (const [file, how] of [['latin1-value.net', pick], ['bom-crlf-latin1-value.net', drop], ['latin1-value.net', drop]]) {
          await page.evaluate(() => {
            document.getElementById('load-error').textContent = '';
          });
          await how(page, file, fixture(file));
          const said = await refusedWith(page);
          assert.equal(said, await desktopLoadError(file, fixture(file), language), `${file} ${how.name}`);
          assert.match(said, /\\xE9/, `${file} ${how.name}: the byte quoted as its escape`);
          assert.deepEqual(await problemShown(page), before, `${file} ${how.name}: the problem before stays`);
        }
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  }
});

test('a run past the SSE history\'s capacity shows the desktop\'s note; the CSV and the report stay the batch mode\'s', { skip }, async (t) => {
  const served = pages.source('served');
  const example = 'orthogonal.net';
  const content = readFileSync(path.join(examplesDir, example));
  for (const [language, scheme] of [['en', 'light'], ['de', 'dark'], ['fr', 'light']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const { context, page, problems } = await openPage(pages.browser, served.url, language, { scheme });
      await chooseExample(page, example);
      // One printout an epoch: epoch 0 and 1999 printouts fill the history exactly: no note.
      const full = { rule: 'delta', rate: 0.1, maxEpochs: 1999, print: 1, sections: 'all' };
      await enterSettings(page, full, language);
      await trainTo(page, 1999);
      assert.equal((await saveSseCsv(page)).bytes.toString('utf8').trim().split('\n').length, 1 + 2000);
      assert.equal(await page.isHidden('#history-note'), true, 'a full history that holds every printout');
      // Continued, the run goes past it: the note names the last epoch charted.
      await page.fill('#sweeps', '601');
      await page.click('#continue');
      await page.waitForFunction(() => !document.getElementById('history-note').hidden, null, { timeout: 60_000 });
      await page.waitForFunction(() => !document.getElementById('save-report').disabled, null, { timeout: 60_000 });
      const note = await page.textContent('#history-note');
      assert.match(note, /2000/);
      assert.match(note, /1999/);
      await state(page, 'history-note', `polish-${language}-${scheme}`);
      // A new run of 2600 epochs: the batch mode's note, CSV and report for it.
      const past = { ...full, maxEpochs: 2600 };
      await enterSettings(page, past, language);
      await trainTo(page, 2600);
      await page.waitForSelector('#history-note:not([hidden])');
      if (language !== 'fr') {
        const want = await desktopFileOutputs(example, content, past, language);
        const batchNote = want.said.split('\n').find((line) => line.startsWith(`${example}: `) && /2000/.test(line));
        assert.ok(batchNote, `the batch mode said no note: ${want.said}`);
        assert.equal(await page.textContent('#history-note'), batchNote.slice(example.length + 2));
        await sameBytes((await saveReport(page)).bytes, want.report, `history-${language}-report`);
        await sameBytes((await saveSseCsv(page)).bytes, want.sseCsv, `history-${language}-sse.csv`);
      }
      // The note goes with the history: a reset, a new problem.
      await page.click('#reset');
      await page.waitForSelector('#history-note[hidden]', { state: 'attached' });
      await enterSettings(page, past, language);
      await trainTo(page, 2600);
      await page.waitForSelector('#history-note:not([hidden])');
      await chooseExample(page, 'xor.net');
      await page.waitForSelector('#history-note[hidden]', { state: 'attached' });
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// The readout's SSE as a number: the region's decimal mark, Qt's 'g' form of six digits.
function readoutNumber(text, language) {
  const plain = language === 'en' ? text.replace(/,/g, '') : text.replace(/[.\u202f]/g, '').replace(',', '.');
  return Number(plain);
}

test('the SSE chart reads out its printouts from the keyboard and under the pointer, said once a move', { skip }, async (t) => {
  const served = pages.source('served');
  const patterns = {
    en: /^Epoch (\d+): total SSE (\S+)$/,
    de: /^Epoche (\d+): SSE gesamt (\S+)$/,
    fr: /^Époque (\d+)\u00a0: SCE totale (\S+)$/,
  };
  for (const [language, scheme, width] of [['en', 'light', 1280], ['de', 'dark', 360], ['fr', 'light', 360]]) {
    await t.test(`${language}, ${scheme}, ${width} px`, async () => {
      const { context, page, problems } = await openPage(pages.browser, served.url, language, { scheme });
      await page.setViewportSize({ width, height: 800 });
      await chooseExample(page, 'xor.net');
      await enterSettings(page, { rule: 'delta', rate: 0.2, maxEpochs: 50, print: 1 }, language);
      await trainTo(page, 50);
      const csv = (await saveSseCsv(page)).bytes.toString('utf8').trim().split('\n').slice(1).map((line) => line.split(',').map(Number));
      assert.equal(csv.length, 51);
      const said = async () => page.textContent('#chart-said');
      const readout = async () => {
        const text = await page.textContent('#chart-point');
        const m = patterns[language].exec(text);
        assert.ok(m, `the readout says ${JSON.stringify(text)}`);
        return { epoch: Number(m[1]), sse: m[2], text };
      };
      // The readout names the printout at `index` of the CSV: its epoch, its SSE in six digits.
      const names = async (index, what) => {
        const r = await readout();
        const [epoch, sse] = csv[index];
        assert.equal(r.epoch, epoch, `${what}: the epoch`);
        const digits = r.sse.replace(/e[+-]\d+$/, '').replace(/\D/g, '').replace(/^0+/, '');
        assert.ok(digits.length <= 6, `${what}: ${r.sse} has at most six digits`);
        if (language !== 'en') assert.ok(!r.sse.includes('.') || r.sse.includes(','), `${what}: ${r.sse} with the region's mark`);
        const shown = readoutNumber(r.sse, language);
        assert.ok(Math.abs(shown - sse) <= 5e-6 * Math.abs(sse), `${what}: ${r.sse} for ${sse}`);
        return r.text;
      };
      await names(50, 'before any key: the last printout');
      assert.equal(await said(), '', 'nothing said before a move');

      // The chart is reached with Tab, straight after its boxes: the scale, then the least SSE.
      await page.focus('#log');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'least-sse');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'chart');
      for (const [key, index] of [['ArrowLeft', 49], ['ArrowLeft', 48], ['Home', 0], ['ArrowRight', 1], ['PageUp', 6], ['End', 50], ['PageDown', 45], ['ArrowDown', 44], ['ArrowUp', 45]]) {
        await page.keyboard.press(key);
        const text = await names(index, key);
        assert.equal(await said(), text, `${key}: said to a screen reader`);
      }
      assert.equal(await page.getAttribute('#chart-said', 'aria-live'), 'polite');
      await state(page, 'chart-cursor', `polish-${language}-${scheme}-${width}`);

      // The pointer reads the bar under it; the screen reader hears no pointer move, and the
      // readout comes back to the cursor when the pointer leaves.
      const box = await page.locator('#chart').boundingBox();
      const saidBefore = await said();
      let moved = 0;
      for (let x = box.x + box.width * 0.3; x < box.x + box.width * 0.95; x += box.width * 0.05) {
        await page.mouse.move(x, box.y + box.height * 0.6);
        const r = await readout();
        if (r.epoch !== 45) moved += 1;
      }
      assert.ok(moved > 0, 'the pointer read other printouts');
      assert.equal(await said(), saidBefore, 'pointer moves are not said');
      await page.mouse.move(box.x + box.width / 2, box.y - 40);
      await names(45, 'the pointer left');
      // A tap on a bar moves the cursor there and says it.
      await page.mouse.click(box.x + box.width * 0.94, box.y + box.height * 0.6);
      const tapped = await readout();
      assert.notEqual(tapped.epoch, 45);
      await page.mouse.move(box.x + box.width / 2, box.y - 40);
      assert.equal((await readout()).epoch, tapped.epoch, 'the tapped printout stays named');
      assert.equal(await said(), tapped.text);

      // A new run starts from its last printout again, and the readout follows it.
      await enterSettings(page, { rule: 'delta', rate: 0.2, maxEpochs: 20, print: 1 }, language);
      await train(page);
      // (train() may come back before the run has begun: the readout is waited for.)
      await page.waitForFunction((words) => new RegExp(words).exec(document.getElementById('chart-point').textContent)?.[1] === '20', patterns[language].source);
      assert.equal(await said(), tapped.text, 'the run\'s own printouts are not said');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
