// Lesson pages' links followed as a student follows them: the lessons and the single file laid out
// as a teacher copies them (the page in the folder above the lessons), each link resolved against
// its lesson page's own address, and the page it opens shows what the lesson says it shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { repoRoot, downloadBytes } from './harness.mjs';
import { lessonFixture, openPage, engineIsFake, saveSseCsv } from './page.mjs';
import { desktopGenerate } from './desktop.mjs';
import { pageLinks } from '../lesson-links.mjs';

const layout = lessonFixture('mnemra-lessons');
const { skip } = layout;
const lessons = path.join(repoRoot, 'docs', 'lessons');

// The address a lesson page's link leads to, from the copy of the lesson in the teacher's layout.
function followed(lesson, holding) {
  const text = readFileSync(path.join(lessons, lesson), 'utf8');
  const link = pageLinks(text).find((l) => l.target.includes(holding));
  assert.ok(link, `${lesson} has no link to the page holding ${holding}`);
  return { text, url: layout.followed(lesson, link.target) };
}

// The SSE after `epoch` in the page's SSE CSV.
function sseAfter(csv, epoch) {
  const rows = csv.trim().split(/\r?\n/).map((line) => line.split(','));
  const header = rows[0].map((h) => h.toLowerCase());
  const at = Math.max(0, header.findIndex((h) => h.includes('epoch') || h.includes('sweep')));
  const sse = header.findIndex((h) => h.includes('sse'));
  const row = rows.find((r) => r[at] === String(epoch));
  assert.ok(row, `no row for epoch ${epoch} in\n${csv}`);
  return Number(row[sse < 0 ? 1 : sse]);
}

test("lesson 1's link trains four Hebb epochs and the chart's data gives the SSE the lesson quotes", { skip }, async (t) => {
  const { text, url } = followed('01-orthogonal-hebb.md', 'rule=hebb&rate=1&epochs=4');
  const quoted = text.match(/it is\s+(\S+) <!-- check orthogonal-hebb\.csv sse@epoch=4 -->/);
  assert.ok(quoted, "lesson 1 no longer quotes the SSE after epoch 4");
  const { context, page, problems } = await openPage(layout.browser, url, 'en');
  try {
    assert.equal(await page.locator('#link-ignored').isHidden(), true, await page.textContent('#link-ignored'));
    if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
    const csv = (await saveSseCsv(page)).bytes.toString('utf8');
    assert.equal(sseAfter(csv, 4), Number(quoted[1]));
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// Lesson 5: at 0.2 of the cue's values flipped every pattern is recalled (its table's fraction
// recalled is 1); lesson 6: with half the connections cut, at random or the smallest first,
// every pattern is still recalled.
const damaged = [
  ['05-damaged-cues.md', 'damage=flip&amount=0.2', /\| 0\.2 \| [^|]+ \| 1 \|/],
  ['06-graceful-degradation.md', 'damage=lesion&amount=0.5', /every pattern is still recalled/],
  ['06-graceful-degradation.md', 'damage=lesion-smallest&amount=0.5', /Cutting the weakest first hurts even less/],
  // lesson 11: noise as large as the cue's values leaves every pattern recalled
  ['11-prototypes.md', 'damage=noise&amount=1', /\(level 1\), [\d.]+ <!-- check large-noise\.csv mean_cosine@level=1 -->, still with every pattern\s+recalled/],
];
for (const [lesson, holding, says] of damaged)
  test(`${lesson}'s link with ${holding} opens the exploring part with pattern 1 recalled`, { skip }, async (t) => {
    const { text, url } = followed(lesson, holding);
    assert.match(text, says);
    const { context, page, problems } = await openPage(layout.browser, url, 'en');
    try {
      assert.equal(await page.locator('#link-ignored').isHidden(), true, await page.textContent('#link-ignored'));
      if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
      await page.waitForFunction(() => document.getElementById('x-recalled')?.textContent !== '', null, { timeout: 30_000 });
      assert.equal(await page.textContent('#x-recalled'), 'recalled as pattern 1');
      assert.equal(await page.locator('#x-picture-box').isHidden(), false);
      // The link the page writes back carries the same damage.
      await page.click('#copy-link');
      await page.waitForFunction((h) => window.location.hash.includes(h), holding, { timeout: 10_000 });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

// Lesson 11: the link makes the 32 exemplars of the lesson's first command on the page, loads them
// for training, and the editor saves the prototypes that command writes.
test("lesson 11's generator link makes the lesson's exemplars and their prototypes", { skip }, async (t) => {
  const { text, url } = followed('11-prototypes.md', 'generator=exemplars');
  const command = text.match(/mnemra-razu (--generate exemplars [^\n]*)\\\n\s*(--noise [^\n]*)/);
  assert.ok(command, 'lesson 11 no longer gives the --generate command');
  const args = `${command[1]} ${command[2]}`.trim().split(/\s+/).filter((a) => a !== '--out' && a !== 'exemplars.net');
  const { context, page, problems } = await openPage(layout.browser, url, 'en');
  try {
    assert.equal(await page.locator('#link-ignored').isHidden(), true, await page.textContent('#link-ignored'));
    if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
    assert.match(text, /the same 32 exemplars/);
    assert.equal(await page.textContent('#info-patterns'), '32');
    assert.equal(await page.textContent('#info-file'), 'problem.net');
    const want = await desktopGenerate(args, ['problem.net', 'prototypes.net']);
    const saved = await downloadBytes(page, () => page.click('#e-save'));
    assert.equal(Buffer.compare(saved.bytes, want['problem.net']), 0, 'the exemplars differ from the command\'s');
    const prototypes = await downloadBytes(page, () => page.click('#e-save-prototypes'));
    assert.equal(Buffer.compare(prototypes.bytes, want['prototypes.net']), 0, 'the prototypes differ from the command\'s');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
