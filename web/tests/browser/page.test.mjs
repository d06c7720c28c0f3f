// The web page in Debian's chromium, served on 127.0.0.1 and as the single file from file://:
// its downloads are the desktop program's bytes, Stop ends a long run while the page keeps
// answering, every refused file of the loader's table gets the desktop's message and leaves the
// problem before it, and every state passes the accessibility check at a phone's and a full-HD
// width (screenshots in build-web/screenshots/).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { checkAccessibility, downloadBytes } from './harness.mjs';
import { desktopOutputs, desktopLoadError, badFiles, examplesDir } from './desktop.mjs';
import {
  pageFixture,
  singleFile,
  openPage,
  engineIsFake,
  chooseExample,
  openFile,
  problemShown,
  enterSettings,
  train,
  runEnded,
  warningShown,
  saveReport,
  saveSseCsv,
  typed,
  sameBytes,
  state,
} from './page.mjs';

const pages = pageFixture();
const { skip } = pages;

const examples = readdirSync(examplesDir)
  .filter((n) => n.endsWith('.net'))
  .sort();

// The training screen's settings, but for the Delta rule on large.net, which diverges above a
// rate of 2/200.
function settingsFor(example, rule, sections) {
  const rate = rule === 'delta' && example === 'large.net' ? 0.002 : 0.1;
  return { rule, rate, maxEpochs: 100, print: 10, sections };
}

async function assertFakeFree(page) {
  assert.equal(await engineIsFake(page), false, 'the page was built over the stand-in engine');
}

test('the report and the SSE CSV are the desktop program\'s bytes, for every example and both rules', { skip }, async (t) => {
  // Served: every section of the report; the single file: the report screen's default sections.
  for (const source of pages.sources) {
    const sections = source.name === 'served' ? 'all' : undefined;
    for (const language of ['en', 'de']) {
      await t.test(`${source.name}, ${language}`, async () => {
        const { context, page, problems } = await openPage(pages.browser, source.url, language);
        await assertFakeFree(page);
        for (const example of examples) {
          for (const rule of ['hebb', 'delta']) {
            const settings = settingsFor(example, rule, sections);
            const label = `${source.name}-${language}-${example}-${rule}`;
            await chooseExample(page, example);
            await enterSettings(page, settings, language);
            await train(page);
            assert.equal(await warningShown(page), null, `${label}: the page warned`);
            const want = await desktopOutputs(example, settings, language);
            const report = await saveReport(page);
            await sameBytes(report.bytes, want.report, `${label}-report`);
            const csv = await saveSseCsv(page);
            await sameBytes(csv.bytes, want.sseCsv, `${label}-sse.csv`);
          }
        }
        // A minimum-error stop, and sections where the report's order and the boxes' differ.
        const stopped = { rule: 'delta', rate: 0.2, maxEpochs: 500, minSse: 0.7, print: 3, sections: 'inputs,outputs,history' };
        await chooseExample(page, 'xor.net');
        await enterSettings(page, stopped, language);
        await train(page);
        const want = await desktopOutputs('xor.net', stopped, language);
        await sameBytes((await saveReport(page)).bytes, want.report, `${source.name}-${language}-xor-min-sse-report`);
        await sameBytes((await saveSseCsv(page)).bytes, want.sseCsv, `${source.name}-${language}-xor-min-sse-sse.csv`);
        // The single file from file:// is checked by eye less often: axe on its trained state.
        if (source.name === 'file') await checkAccessibility(page, `trained, single file, ${language}`);
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  }
});

test('Stop ends a long run at once, and the page answers while it runs and after', { skip }, async () => {
  for (const source of pages.sources) {
    const { context, page, problems } = await openPage(pages.browser, source.url, 'en');
    await assertFakeFree(page);
    await chooseExample(page, 'large.net');
    const longRun = 1_000_000;
    await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: longRun, print: 10 }, 'en');
    await page.click('#start');
    // The run is under way once a printout arrives.
    await page.waitForFunction(() => /\d/.test(document.getElementById('status-epochs').textContent), null, {
      timeout: 30_000,
    });
    // The page keeps painting: a frame comes within a second, again and again, while it trains.
    for (let k = 0; k < 5; ++k) {
      const waited = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const start = performance.now();
            requestAnimationFrame(() => resolve(performance.now() - start));
          }),
      );
      assert.ok(waited < 1000, `${source.name}: a frame took ${waited} ms during the run`);
    }
    assert.equal(await page.isDisabled('#stop'), false);
    const stoppedAt = Date.now();
    await page.click('#stop');
    await runEnded(page, 10_000);
    const took = Date.now() - stoppedAt;
    assert.ok(took < 5000, `${source.name}: Stop took ${took} ms to end the run`);

    const epochs = Number((await page.textContent('#status-epochs')).replace(/\D/g, ''));
    assert.ok(epochs > 0 && epochs < longRun, `${source.name}: ${epochs} epochs after Stop`);
    // The history ends at the run's last printout, no later than the epochs shown.
    const csv = (await saveSseCsv(page)).bytes.toString('latin1').trim().split('\n');
    const lastEpoch = Number(csv[csv.length - 1].split(',')[0]);
    assert.ok(lastEpoch > 0 && lastEpoch <= epochs, `${source.name}: history to ${lastEpoch}, ${epochs} shown`);
    // The memory answers a probe after the stop.
    await page.fill('#pattern', '3');
    await page.click('#present');
    await page.waitForFunction(() => document.getElementById('probe-text').value.length > 0);
    // Continue goes on from there, and Stop ends that run too.
    await page.click('#continue');
    await page.waitForFunction(
      (before) => Number(document.getElementById('status-epochs').textContent.replace(/\D/g, '')) > before,
      epochs,
      { timeout: 30_000 },
    );
    await page.click('#stop');
    await runEnded(page, 10_000);
    assert.equal(await warningShown(page), null);
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test('every refused file of the loader\'s table gets the desktop\'s message, and the problem before it stays', { skip }, async (t) => {
  const cases = badFiles();
  for (const source of pages.sources) {
    for (const language of ['en', 'de']) {
      await t.test(`${source.name}, ${language}`, async () => {
        const { context, page, problems } = await openPage(pages.browser, source.url, language);
        await chooseExample(page, 'orthogonal.net');
        const before = await problemShown(page);
        for (const c of cases) {
          const want = await desktopLoadError('bad.net', c.content, language);
          // The message box is cleared by hand, so that each case waits for its own message.
          await page.evaluate(() => {
            document.getElementById('load-error').textContent = '';
          });
          await openFile(page, 'bad.net', c.content);
          try {
            await page.waitForFunction(
              () => !document.getElementById('load-error').hidden && document.getElementById('load-error').textContent !== '',
              null,
              { timeout: 10_000 },
            );
          } catch {
            assert.fail(`${JSON.stringify(c.content)}: no message shown`);
          }
          assert.equal(await page.textContent('#load-error'), want, JSON.stringify(c.content));
          assert.deepEqual(await problemShown(page), before, JSON.stringify(c.content));
        }
        // The problem that stayed still trains, and a good file takes the message away.
        await train(page);
        await openFile(page, 'good.net', '1 0 2 1\n1 -1\n0.5\n');
        await page.waitForFunction(() => document.getElementById('info-file').textContent === 'good.net');
        assert.equal(await page.isHidden('#load-error'), true);
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  }
});

test('every state passes the accessibility check and fits 360 and 1920 px, in three languages and both schemes', { skip }, async (t) => {
  const served = pages.source('served');
  for (const [language, scheme] of [['en', 'light'], ['de', 'dark'], ['fr', 'light']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const label = `${language}-${scheme}`;
      const { context, page, problems } = await openPage(pages.browser, served.url, language, { scheme });
      await state(page, 'opened', label);
      await chooseExample(page, 'correlated.net');
      await state(page, 'loaded', label);
      await enterSettings(page, { rule: 'delta', rate: 0.3, maxEpochs: 40, print: 4 }, language);
      await train(page);
      await state(page, 'trained', label);
      await page.fill('#pattern', '2');
      await page.click('#present');
      await page.waitForFunction(() => document.getElementById('probe-text').value.length > 0);
      await state(page, 'probe', label);
      await page.check('#show-change');
      await page.focus('#hinton');
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => document.getElementById('weights-readout').textContent !== '');
      await state(page, 'weights', label);
      await page.check('#sec6');
      await saveReport(page);
      await state(page, 'report', label);
      await page.fill('#rate', typed(-1, language));
      await page.click('#start');
      await page.waitForSelector('#warning:not([hidden])');
      await state(page, 'refused-settings', label);
      await openFile(page, 'bad.net', '2,0,3,2\n1,0,1\n0,x1,1\n1,0,0,1');
      await page.waitForSelector('#load-error:not([hidden])');
      await state(page, 'load-error', label);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('the single file stays small enough for a school\'s web space: at most 1.5 MB, 500 KB gzipped', { skip }, () => {
  const bytes = readFileSync(singleFile);
  assert.ok(bytes.length <= 1.5 * 1024 * 1024, `${singleFile}: ${bytes.length} bytes`);
  const packed = gzipSync(bytes).length;
  assert.ok(packed <= 500 * 1024, `${singleFile}: ${packed} bytes gzipped`);
});

test('the SSE chart downloads as PNG and SVG', { skip }, async () => {
  const served = pages.source('served');
  const { context, page, problems } = await openPage(pages.browser, served.url, 'en');
  await chooseExample(page, 'xor.net');
  await enterSettings(page, { rule: 'delta', rate: 0.2, maxEpochs: 50, print: 1 }, 'en');
  await train(page);
  const png = await downloadBytes(page, () => page.click('#save-png'));
  assert.equal(png.bytes.toString('latin1', 1, 4), 'PNG', png.name);
  const svg = await downloadBytes(page, () => page.click('#save-svg'));
  assert.match(svg.bytes.toString('utf8'), /^(<\?xml[^>]*>\s*)?<svg[\s>]/, svg.name);
  assert.deepEqual(problems, []);
  await context.close();
});
