// The lesson book's degradation curves followed from their links: each link opens the page from
// the lessons' folder (the single file in the folder above them), trains, draws its curve, and
// the curve the page shows and saves holds every figure its lesson quotes from the CSV of the
// sweep command the link stands for, at the digits the lesson shows them. The states a damage
// link and a curve link open are checked with axe and pictured in every language.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { repoRoot, downloadBytes, screenshotDir, widths } from './harness.mjs';
import { lessonFixture, openPage, engineIsFake, state } from './page.mjs';
import { curveCommand, pageChoices, pageLinks } from '../lesson-links.mjs';
import { loadTs } from '../load-ts.mjs';

const layout = lessonFixture('mnemra-lesson-curves');
const { skip, followed } = layout;
const lessons = path.join(repoRoot, 'docs', 'lessons');
const { parseLink } = await loadTs('link.ts');

// Every curve link of the book with the sweep command it stands for.
function curveLinks() {
  const found = [];
  for (const lesson of readdirSync(lessons).filter((n) => n.endsWith('.md')).sort()) {
    const text = readFileSync(path.join(lessons, lesson), 'utf8');
    for (const { target } of pageLinks(text)) {
      const { state } = parseLink(`file:///lessons/${target}`, pageChoices());
      if (state.curve !== undefined) found.push({ lesson, text, target, state, command: curveCommand(text, state) });
    }
  }
  return found;
}

// The rule of lessons_test: a quoted number holds when the value rounds to it at the digits shown.
function withinDigitsShown(quoted, actual) {
  const [mantissa, exponent = '0'] = quoted.toLowerCase().split('e');
  const point = mantissa.indexOf('.');
  const decimals = point < 0 ? 0 : mantissa.length - point - 1;
  const half = 0.5 * 10 ** (Number(exponent) - decimals);
  return Math.abs(actual - Number(quoted)) <= half * (1 + 1e-9);
}

function readCsv(text) {
  const [header, ...rows] = text.trim().split('\n').map((line) => line.split(','));
  return { header, rows };
}

// The row whose `key` column is nearest `value` among those that hold it at the digits shown.
function rowAt(csv, key, value) {
  const k = csv.header.indexOf(key);
  const holding = csv.rows.filter((r) => withinDigitsShown(value, Number(r[k])));
  holding.sort((a, b) => Math.abs(Number(a[k]) - Number(value)) - Math.abs(Number(b[k]) - Number(value)));
  return holding[0];
}

// What the lesson quotes from a CSV: its "check" markers on KEY=VALUE rows, and the cells of its
// tables over the file, each as { key, value, column, quoted }.
function quotedFigures(text, csv) {
  const figures = [];
  const number = /[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
  for (const line of text.split('\n'))
    for (const m of line.matchAll(new RegExp(`<!-- check ${csv.replace('.', '\\.')} (\\w+)@(\\w+)=(\\S+) -->`, 'g'))) {
      const before = [...line.slice(0, m.index).matchAll(number)].pop();
      figures.push({ column: m[1], key: m[2], value: m[3], quoted: before[0] });
    }
  const lines = text.split('\n');
  lines.forEach((line, n) => {
    const table = line.match(new RegExp(`^<!-- table ${csv.replace('.', '\\.')} (\\w+) -->$`));
    if (!table) return;
    const cells = (l) => l.split('|').slice(1, -1).map((c) => c.trim());
    const header = cells(lines[n + 1]);
    for (let r = n + 3; r < lines.length && lines[r].startsWith('|'); ++r) {
      const row = cells(lines[r]);
      const keyValue = row[header.indexOf(table[1])];
      header.forEach((column, c) => {
        if (column !== table[1]) figures.push({ column, key: table[1], value: keyValue, quoted: row[c] });
      });
    }
  });
  return figures;
}

async function curveDrawn(page) {
  await page.waitForFunction(
    () => document.getElementById('x-curve-done')?.textContent !== '' || !document.getElementById('x-curve-message')?.hidden,
    null,
    { timeout: 300_000 },
  );
  assert.equal(await page.locator('#x-curve-message').isHidden(), true, await page.textContent('#x-curve-message'));
}

const links = skip ? [] : curveLinks();
test('every curve link of the lesson book stands for a sweep command of its page', { skip }, () => {
  assert.ok(links.length >= 4, `only ${links.length} curve links in the book`);
  for (const { lesson, target, command } of links) assert.ok(command?.csv, `${lesson}: ${target} draws no curve its page makes`);
});

for (const { lesson, text, target, state: linked, command } of links)
  test(`${lesson}: the curve of ${linked.curve} at ${linked.levels?.join(':')} shows the figures the lesson quotes`, { skip }, async (t) => {
    const figures = quotedFigures(text, command.csv);
    assert.ok(figures.length > 0, `${lesson} quotes nothing from ${command.csv}`);
    const { context, page, problems } = await openPage(layout.browser, followed(lesson, target), 'en');
    try {
      assert.equal(await page.locator('#link-ignored').isHidden(), true, await page.textContent('#link-ignored'));
      if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
      await curveDrawn(page);
      const csv = readCsv((await downloadBytes(page, () => page.click('#x-save-csv'))).bytes.toString('utf8'));
      assert.equal(csv.rows[0][0], linked.curve);
      for (const f of figures) {
        const row = rowAt(csv, f.key, f.value);
        assert.ok(row, `${command.csv}: no row at ${f.key}=${f.value}`);
        const got = Number(row[csv.header.indexOf(f.column)]);
        assert.ok(withinDigitsShown(f.quoted, got), `${command.csv} ${f.column}@${f.key}=${f.value}: the lesson says ${f.quoted}, the page ${got}`);
      }
      // The readout under the curve says the first quoted level's figures too, reached from the
      // keyboard as a student reaches it.
      const first = figures.find((f) => f.key === 'level' && (f.column === 'mean_cosine' || f.column === 'recalled'));
      if (first) {
        const [from, , step] = linked.levels ?? [0, 1, 0.1];
        const index = Math.round((Number(first.value) - from) / step);
        await page.focus('#x-curve');
        await page.keyboard.press('Home');
        for (let k = 0; k < index; ++k) await page.keyboard.press('ArrowRight');
        const readout = await page.textContent('#x-curve-point');
        const said = readout.match(first.column === 'recalled' ? /recalled (\S+)$/ : /mean cosine ([^,]+),/);
        assert.ok(said && withinDigitsShown(first.quoted, Number(said[1])), `the readout "${readout}" does not say ${first.quoted}`);
        assert.match(readout, new RegExp(`^Level ${first.value}:`));
      }
      // Copy Link writes back the curve on show, with the run it needs.
      await page.click('#copy-link');
      await page.waitForFunction(() => window.location.hash.includes('curve='), null, { timeout: 10_000 });
      const { state: written } = parseLink(await page.evaluate(() => window.location.href), pageChoices());
      for (const name of ['example', 'rule', 'rate', 'epochs', 'train', 'curve', 'levels', 'trials', 'damageSeed'])
        assert.deepEqual(written[name], linked[name] ?? { levels: [0, 1, 0.1], trials: 20, damageSeed: '1' }[name], `Copy Link wrote ${name}`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

// The exploring part alone, at both widths, for looking at what a link opened.
async function exploreShots(page, name) {
  await mkdir(screenshotDir, { recursive: true });
  const before = page.viewportSize();
  for (const width of widths) {
    await page.setViewportSize({ width, height: width === 360 ? 740 : 1080 });
    await page.waitForTimeout(300);
    await page.locator('#explore').screenshot({ path: path.join(screenshotDir, `${name}-explore-${width}.png`) });
  }
  if (before) await page.setViewportSize(before);
}

// A damage link and a curve link, as lesson 5 hands them out, in every language and both schemes.
const linked = [
  ['damage-link', '05-damaged-cues.md', 'damage=zero&amount=0.2'],
  ['curve-link', '05-damaged-cues.md', 'curve=flip'],
];
for (const [name, lesson, holding] of linked)
  for (const language of ['en', 'de', 'fr'])
    test(`the state a lesson's ${name} opens passes axe and fits the screen (${language})`, { skip }, async (t) => {
      const text = readFileSync(path.join(lessons, lesson), 'utf8');
      const link = pageLinks(text).find((l) => l.target.includes(holding));
      assert.ok(link, `${lesson} has no link holding ${holding}`);
      for (const scheme of language === 'en' ? ['light', 'dark'] : ['light']) {
        const { context, page, problems } = await openPage(layout.browser, followed(lesson, link.target), language, { scheme });
        try {
          if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
          if (name === 'curve-link') await curveDrawn(page);
          else await page.waitForFunction(() => document.getElementById('x-recalled')?.textContent !== '', null, { timeout: 60_000 });
          const label = `${language}-${scheme}`;
          await state(page, name, label);
          await exploreShots(page, `${label}-${name}`);
          assert.deepEqual(problems, []);
        } finally {
          await context.close();
        }
      }
    });
