// A run under way in Debian's chromium: the page keeps answering as the desktop's views do (the
// probe, the exploring part and its curve on the weights as they stand, never "no trained
// network"), a problem opened, dropped or handed over by the editor meanwhile is refused with a
// sentence, the keyboard's focus goes to Stop and back, Keep This Run's box names no run before one
// has ended and no snapshot of one under way, and the status numbers stay whole on a narrow line,
// and inside their own line where one is wider than it.
// The states are checked and pictured at 360 and 1920 px in three languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { examplesDir } from './desktop.mjs';
import { screenshots } from './harness.mjs';
import { pageFixture, chooseExample, enterSettings, runEnded, state } from './page.mjs';

const pages = pageFixture();
const { skip, opened } = pages;

const refusedLoad = {
  en: 'A run is under way: stop it before you load another problem.',
  de: 'Ein Lauf ist im Gange: Halten Sie ihn an, bevor Sie ein anderes Problem laden.',
  fr: 'Un essai est en cours\u00a0: arrêtez-le avant de charger un autre problème.',
};
const noNetwork = /There is no trained network|Es gibt kein trainiertes Netz|Il n'y a pas de réseau/;

// large.net trained with Delta for a million epochs from the keyboard: Start focused and pressed,
// and waited for until a printout has arrived.
async function startLongRun(page, language) {
  await chooseExample(page, 'large.net');
  await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: 1_000_000, print: 10 }, language);
  await page.focus('#start');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => /\d/.test(document.getElementById('status-epochs').textContent), null, { timeout: 30_000 });
}

// A file dropped on the problem's box, as a file manager drops it.
async function dropFile(page, name, text) {
  await page.evaluate(
    ({ name, text }) => {
      const data = new DataTransfer();
      data.items.add(new File([text], name, { type: 'text/plain' }));
      document.getElementById('problem').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    },
    { name, text },
  );
}

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

test('while a run goes on the page answers, says why a problem is not loaded, and keeps the focus', { skip }, async (t) => {
  for (const [from, language] of [['served', 'en'], ['file', 'de'], ['served', 'fr']]) {
    await t.test(`${from}, ${language}`, async () => {
      const { context, page, problems } = await opened(from, language);
      try {
        // A fresh page has no run to label.
        assert.equal(await page.inputValue('#kept-label'), '');
        await startLongRun(page, language);
        assert.equal(await focused(page), 'stop', 'Start disabled itself: the focus went to Stop');
        assert.equal(await page.inputValue('#kept-label'), '', 'no label before the first run ended');

        // The probe answers on the weights as they stand.
        assert.equal(await page.isDisabled('#present'), false);
        await page.fill('#pattern', '3');
        await page.click('#present');
        await page.waitForFunction(() => document.getElementById('probe-text').value.length > 0);
        assert.equal(await page.isHidden('#probe-message'), true, await page.textContent('#probe-message'));

        // The exploring part: a cue presented and a small curve drawn on the memory as it stands.
        await page.fill('#x-pattern', '2');
        await page.click('#x-present');
        await page.waitForFunction(() => document.getElementById('x-cosine').textContent.trim() !== '', null, { timeout: 20_000 });
        const xMessage = (await page.isHidden('#x-message')) ? '' : await page.textContent('#x-message');
        assert.doesNotMatch(xMessage, noNetwork);
        await page.fill('#x-trials', '1');
        await page.click('#x-draw-curve');
        await page.waitForFunction(() => !document.getElementById('x-draw-curve').disabled, null, { timeout: 120_000 });
        const curveMessage = (await page.isHidden('#x-curve-message')) ? '' : await page.textContent('#x-curve-message');
        assert.doesNotMatch(curveMessage, noNetwork);
        assert.equal(await page.isVisible('#x-curve'), true, curveMessage);

        // Another problem dropped meanwhile: refused with a sentence, the run's problem stays.
        await dropFile(page, 'xor.net', readFileSync(path.join(examplesDir, 'xor.net'), 'utf8'));
        await page.waitForFunction(() => !document.getElementById('load-error').hidden);
        assert.equal(await page.textContent('#load-error'), refusedLoad[language]);
        assert.equal(await page.textContent('#info-file'), 'large.net');
        await state(page, 'run-under-way', `${language}-${from}`);

        // Stop from the keyboard: the run ends and the focus comes back to Continue.
        await page.focus('#stop');
        await page.keyboard.press('Enter');
        await runEnded(page, 20_000);
        assert.equal(await focused(page), 'continue');
        // The buttons come back before the page has asked the engine for the run's label.
        await page.waitForFunction(() => document.getElementById('kept-label').value !== '', null, { timeout: 20_000 });
        const label = await page.inputValue('#kept-label');
        assert.match(label, /^Delta 0[.,]002, \d+ /);

        // A language changed during the next run leaves the box as the last run's end labelled it.
        await page.click('#continue');
        await page.waitForFunction(() => !document.getElementById('stop').disabled);
        const other = language === 'de' ? 'fr' : 'de';
        await page.selectOption('#language', other);
        await page.waitForTimeout(300);
        assert.equal(await page.inputValue('#kept-label'), label);
        await page.click('#stop');
        await runEnded(page, 20_000);
        await page.waitForFunction((before) => document.getElementById('kept-label').value !== before, label, { timeout: 20_000 });
        assert.match(await page.inputValue('#kept-label'), other === 'de' ? /Epochen$/ : /époques$/, 'the run just ended is labelled in the language chosen');
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});

// The editor hands its problem over while a run goes on: the training part says why it is not
// loaded, with Stop focused.
test('"Train This Problem" during a run says why it is not loaded and puts Stop at hand', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  try {
    await startLongRun(page, 'en');
    await page.click('#e-generate');
    await page.waitForFunction(() => !document.getElementById('e-train').disabled, null, { timeout: 20_000 });
    await page.click('#e-train');
    await page.waitForFunction(() => !document.getElementById('load-error').hidden);
    assert.equal(await page.textContent('#load-error'), refusedLoad.en);
    assert.equal(await focused(page), 'stop');
    assert.equal(await page.textContent('#info-file'), 'large.net');
    await page.keyboard.press('Enter');
    await runEnded(page, 20_000);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// Where a status line's number lies: the lines its text takes, and whether every piece of it stays
// inside the status line's own box (a number running out of it runs over the next status line).
function numberLaidOut(page, id) {
  return page.evaluate((id) => {
    const number = document.querySelector(`#${id} .whole-number`);
    if (!number) return null;
    const range = document.createRange();
    range.selectNodeContents(number);
    const pieces = [...range.getClientRects()];
    const box = document.getElementById(id).getBoundingClientRect();
    return {
      lines: new Set(pieces.map((r) => Math.round(r.top))).size,
      inside: pieces.every((r) => r.left >= box.left - 0.5 && r.right <= box.right + 0.5),
    };
  }, id);
}

// At 1366 px the status lines stand side by side: the change in SSE keeps its number on one line.
test('the status numbers are never broken inside, at 1366 and 360 px', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  try {
    await startLongRun(page, 'en');
    // A change needs two printouts.
    await page.waitForFunction(() => document.getElementById('status-change').textContent !== '', null, { timeout: 30_000 });
    await page.click('#stop');
    await runEnded(page, 20_000);
    for (const width of [1366, 360]) {
      await page.setViewportSize({ width, height: 768 });
      for (const id of ['status-sse', 'status-change']) {
        const number = await numberLaidOut(page, id);
        assert.ok(number, `${id}: no number`);
        assert.equal(number.lines, 1, `${id} at ${width} px: its number on ${number.lines} lines`);
        assert.ok(number.inside, `${id} at ${width} px: its number runs out of its box`);
      }
    }
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// large.net at Delta 0.02 grows for 100 epochs without overflowing: its total SSE of 4.9e127 in
// the desktop's fixed form is wider than a status line at 1920 px and than the page at 360 px.
test('a total SSE wider than its status line breaks inside its own box, at 1920 and 360 px', { skip }, async (t) => {
  for (const language of ['en', 'fr']) {
    await t.test(language, async () => {
      const { context, page, problems } = await opened('served', language);
      try {
        await chooseExample(page, 'large.net');
        await enterSettings(page, { rule: 'delta', rate: 0.02, maxEpochs: 100, print: 10 }, language);
        await page.click('#start');
        await page.waitForFunction(() => document.getElementById('status-epochs').textContent.replace(/\D/g, '') === '100', null, { timeout: 60_000 });
        await runEnded(page, 20_000);
        assert.ok((await page.textContent('#status-sse')).replace(/\D/g, '').length > 100, 'the total in its fixed form');
        for (const width of [1920, 360]) {
          await page.setViewportSize({ width, height: 900 });
          for (const id of ['status-sse', 'status-change']) {
            const number = await numberLaidOut(page, id);
            assert.ok(number, `${id}: no number`);
            assert.ok(number.inside, `${id} at ${width} px: its number runs out of its box`);
          }
        }
        await screenshots(page, `during-run-wide-total-${language}`);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
