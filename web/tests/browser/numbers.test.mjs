// Numbers and failures on the page in Debian's chromium, as the desktop writes and says them: a
// run that overflows gets the error report in the student's language and keeps its last
// printout without the colour of a run that ended below its minimum error; values far beyond
// 1e21 are written in the designed forms (the status line's Standard, the probe's
// "+###.00;-###.00"), never in JavaScript's notation or as "undefined".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageFixture, chooseExample, enterSettings, present, train, warningShown } from './page.mjs';

const pages = pageFixture();
const { skip } = pages;

// The values of the probe's rows of the newest block, each in the "+###.00;-###.00" form.
function assertProbeRows(lines, point, label) {
  const value = new RegExp(`^[+-]\\d*\\${point}\\d\\d$`);
  for (const line of lines.slice(0, 5)) {
    if (line.startsWith('---')) continue;
    const values = line.split('\t').slice(1).filter(Boolean);
    assert.ok(values.length > 0, `${label}: a row of values: ${JSON.stringify(line)}`);
    for (const v of values) assert.match(v, value, `${label}: ${JSON.stringify(line)}`);
  }
}

const status = (page) =>
  page.evaluate(() => {
    const sse = document.getElementById('status-sse');
    return { text: sse.textContent, down: sse.classList.contains('down'), up: sse.classList.contains('up') };
  });

test('a run that overflows: the report says the failure in German, and the status keeps its last printout, not green', { skip }, async () => {
  const { page, context } = await pages.opened('served', 'de');
  try {
    await chooseExample(page, 'xor.net');
    await enterSettings(page, { rule: 'hebb', rate: 1e308, maxEpochs: 100, print: 1 }, 'de');
    await train(page);
    const warning = await warningShown(page);
    assert.ok(warning && warning.includes('Überlauf'), `the error report in German: ${warning}`);
    assert.ok(!warning.includes('Overflow'), `no English failure in the German report: ${warning}`);
    const shown = await status(page);
    // xor.net's four desired outputs 0, 1, 1, 0 from zero weights: the printout of epoch 0.
    assert.equal(shown.text, 'SSE gesamt: 2,00');
    assert.equal(shown.down, false, 'the colour of a total below the minimum error');
    assert.equal(shown.up, false, 'the colour of a run that ended above its minimum error');
    const lines = await present(page, 1);
    assert.ok(!lines.join('\n').includes('undefined'), lines[2]);
    assertProbeRows(lines, ',', 'after the overflow');
  } finally {
    await context.close();
  }
});

test('values beyond 1e21 in the status line and the probe are written in the designed forms', { skip }, async () => {
  const { page, context } = await pages.opened('served', 'en');
  try {
    await chooseExample(page, 'large.net');
    await enterSettings(page, { rule: 'delta', rate: 0.02, maxEpochs: 100, print: 10 }, 'en');
    await train(page);
    assert.equal(await warningShown(page), null);
    const shown = await status(page);
    assert.match(shown.text, /^Total SSE: \d{1,3}(,\d{3})+\.\d\d$/, 'Standard: grouped digits and two decimals');
    const digits = shown.text.replace(/^Total SSE: /, '').replace(/,/g, '');
    assert.ok(digits.length > 22, `an SSE beyond 1e21: ${shown.text}`);
    assertProbeRows(await present(page, 1), '.', 'large.net');
  } finally {
    await context.close();
  }
});
