// Lesson 5 followed on the page as a teacher follows it: from its links, step by step, each step
// checked against what the lesson says the screen shows, and the curve drawn by hand (step 3)
// against the curve its link draws. The explore part of every step is pictured for looking at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { repoRoot, downloadBytes, screenshotDir } from './harness.mjs';
import { lessonFixture, openPage, engineIsFake } from './page.mjs';
import { pageLinks } from '../lesson-links.mjs';

const layout = lessonFixture('mnemra-lesson-walk');
const { skip } = layout;
const lesson = '05-damaged-cues.md';
const text = readFileSync(path.join(repoRoot, 'docs', 'lessons', lesson), 'utf8');

function linkHolding(holding) {
  const link = pageLinks(text).find((l) => l.target.includes(holding));
  assert.ok(link, `${lesson} has no link holding ${holding}`);
  return layout.followed(lesson, link.target);
}

async function shot(page, step) {
  await mkdir(screenshotDir, { recursive: true });
  await page.locator('#explore').screenshot({ path: path.join(screenshotDir, `lesson5-walk-${step}.png`) });
}

const cueCell = (page, unit) => page.locator(`#x-cue button[data-unit="${unit}"]`);

async function curveDrawn(page) {
  await page.waitForFunction(() => !document.getElementById('x-draw-curve').disabled && document.getElementById('x-curve-done').textContent !== '', null, {
    timeout: 300_000,
  });
  assert.equal(await page.locator('#x-curve-message').isHidden(), true, await page.textContent('#x-curve-message'));
}

const saveCurve = async (page) => (await downloadBytes(page, () => page.click('#x-save-csv'))).bytes.toString('utf8');

// The figure of a level in a curve's CSV.
function at(csv, level, column) {
  const [header, ...rows] = csv.trim().split('\n').map((l) => l.split(','));
  const row = rows.find((r) => Math.abs(Number(r[1]) - level) < 1e-9);
  return Number(row[header.indexOf(column)]);
}

test('lesson 5 followed on the page from its links: every step shows what the lesson says', { skip }, async (t) => {
  // Step 1 and 2 from the first link: large.net trained, pattern 1 with 0.2 of its values flipped.
  const { context, page, problems } = await openPage(layout.browser, linkHolding('damage=flip&amount=0.2'), 'en');
  try {
    if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
    await page.waitForFunction(() => document.getElementById('x-recalled')?.textContent !== '', null, { timeout: 60_000 });
    // The training of step 1.
    assert.equal(await page.isChecked('#rule-delta'), true);
    assert.equal(await page.inputValue('#rate'), '0.002');
    assert.equal(await page.inputValue('#sweeps'), '100');
    // Step 2's boxes and readouts.
    assert.equal(await page.inputValue('#x-pattern'), '1');
    assert.equal(await page.isChecked('input[name="x-cue-kind"][value="flip"]'), true);
    assert.equal(await page.inputValue('#x-cue-amount'), '0.2');
    assert.equal(await page.inputValue('#x-seed'), '1');
    assert.match(await page.textContent('#x-cosine'), /^cosine\(A, D\): 0\.\d+$/);
    assert.match(await page.textContent('#x-sse'), /^pattern SSE: \d/);
    assert.equal(await page.textContent('#x-recalled'), 'recalled as pattern 1');
    // The picture says what a full square is and what a square stands for, as the screen's does.
    assert.match(await page.textContent('#x-picture-key'), /^Largest \|weight\|: [\d.]+ \(a full square\)\. Each square stands for a block of \d+ x \d+ connections/);
    // The cue is one cell an input unit: 200 for large.net.
    assert.equal(await page.locator('#x-cue button.cue-cell').count(), 200);
    await shot(page, '1-flip');

    // "New Draw" takes the next seed: the box goes from 1 to 2.
    const before = await page.textContent('#x-cosine');
    await page.click('#x-new-draw');
    await page.waitForFunction(() => document.getElementById('x-seed').value === '2');
    assert.equal(await page.textContent('#x-recalled'), 'recalled as pattern 1');
    assert.notEqual(await page.textContent('#x-cosine'), before, 'another draw damages other values');
    await shot(page, '2-new-draw');

    // A click negates the cue's value, a second sets it to 0, a third gives back the value drawn.
    const drawn = await cueCell(page, 1).getAttribute('aria-label');
    for (const [clicks, says] of [
      [1, /negated by a click/],
      [2, /set to 0 by a click/],
    ]) {
      await cueCell(page, 1).click();
      await page.waitForFunction((s) => new RegExp(s).test(document.querySelector('#x-cue button[data-unit="1"]').getAttribute('aria-label')), says.source);
      if (clicks === 2) assert.match(await cueCell(page, 1).getAttribute('aria-label'), /: 0 \(/);
    }
    await cueCell(page, 1).click();
    await page.waitForFunction((s) => document.querySelector('#x-cue button[data-unit="1"]').getAttribute('aria-label') === s, drawn);
    await shot(page, '3-clicked');

    // "Try zero at the same amounts."
    await page.check('input[name="x-cue-kind"][value="zero"]');
    await page.click('#x-present');
    await page.waitForFunction(() => document.getElementById('x-cue').querySelector('button[aria-label*=": 0"]') !== null);
    assert.equal(await page.textContent('#x-recalled'), 'recalled as pattern 1');

    // Step 3 by hand: the seed typed back to 1, flip, levels 0:1:0.02, 20 trials.
    await page.fill('#x-seed', '1');
    await page.check('input[name="x-curve-kind"][value="flip"]');
    await page.fill('#x-levels', '0:1:0.02');
    assert.equal(await page.inputValue('#x-trials'), '20');
    await page.click('#x-draw-curve');
    await curveDrawn(page);
    const flipByHand = await saveCurve(page);
    await shot(page, '4-flip-curve');
    // The table's figures: at 0.2 every pattern recalled, at 0.4 fewer than half.
    assert.equal(at(flipByHand, 0.2, 'recalled'), 1);
    assert.ok(at(flipByHand, 0.4, 'recalled') < 0.5);
    // "Then choose zero and draw again."
    await page.check('input[name="x-curve-kind"][value="zero"]');
    await page.click('#x-draw-curve');
    await page.waitForFunction(() => document.getElementById('x-curve-done').textContent.includes('zero'), null, { timeout: 300_000 });
    const zeroByHand = await saveCurve(page);
    assert.equal(zeroByHand.split('\n')[1].split(',')[0], 'zero');
    await shot(page, '5-zero-curve');
    assert.deepEqual(problems, []);

    // The curve links of the lesson draw the same curves as the steps by hand.
    for (const [holding, byHand] of [
      ['curve=flip', flipByHand],
      ['curve=zero', zeroByHand],
    ]) {
      const linked = await openPage(layout.browser, linkHolding(holding), 'en');
      try {
        await curveDrawn(linked.page);
        assert.equal(await saveCurve(linked.page), byHand, `${holding}: the link's curve is not the one step 3 draws`);
        assert.deepEqual(linked.problems, []);
      } finally {
        await linked.context.close();
      }
    }
  } finally {
    await context.close();
  }
});
