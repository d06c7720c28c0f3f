// The lesson book's capacity curves followed from their links: each link opens the page from the
// lessons' folder (the single file in the folder above them), measures at once, and the CSV the
// page saves is the bytes of the --capacity command of its lesson that the link stands for, with
// the program's sentences said alike; a command that diverges writes no CSV, and the page says the
// program's sentence instead. Copy
// Link writes back the settings of the curve on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileUrl, repoRoot, downloadBytes } from './harness.mjs';
import { examplesDir, program } from './desktop.mjs';
import { lessonFixture, openPage, engineIsFake, sameBytes, state } from './page.mjs';
import { capacityCommand, pageChoices, pageLinks } from '../lesson-links.mjs';
import { loadTs } from '../load-ts.mjs';

const run = promisify(execFile);
const layout = lessonFixture('mnemra-lesson-capacity');
const { skip, followed } = layout;
const lessons = path.join(repoRoot, 'docs', 'lessons');
const { parseLink } = await loadTs('link.ts');

// Every capacity link of the book with the command it stands for.
function capacityLinks() {
  const found = [];
  for (const lesson of readdirSync(lessons).filter((n) => n.endsWith('.md')).sort()) {
    const text = readFileSync(path.join(lessons, lesson), 'utf8');
    for (const { target } of pageLinks(text)) {
      const { state } = parseLink(`file:///lessons/${target}`, pageChoices());
      if (state.capacity) found.push({ lesson, target, state, command: capacityCommand(text, state) });
    }
  }
  return found;
}

// The lesson's command run by the batch program: its CSV (null when none was written), its exit
// status and its standard error's lines without the program's name.
async function batchCapacity(command) {
  if (!existsSync(program)) throw new Error(`${program} is missing: build it first (tools/build.sh program)`);
  const work = mkdtempSync(path.join(tmpdir(), 'mnemra-lesson-capacity-run-'));
  try {
    const args = ['--capacity'];
    if (command.pool === 'own') {
      copyFileSync(path.join(examplesDir, command.example), path.join(work, command.example));
      args.push('--batch', command.example);
    } else args.push('--inputs', String(command.inputs), '--outputs', String(command.outputs), '--trials', String(command.trials), '--seed', command.seed);
    args.push('--max-patterns', String(command.max), '--rate', String(command.rate), '--max-epochs', String(command.epochs));
    args.push('--capacity-csv', 'capacity.csv', '--lang', 'en');
    const env = { ...process.env };
    for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'LANG']) delete env[name];
    let status = 0;
    let stderr = '';
    try {
      ({ stderr } = await run(program, args, { cwd: work, env: { ...env, LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 24 }));
    } catch (failure) {
      status = failure.code;
      stderr = failure.stderr;
    }
    const csvPath = path.join(work, 'capacity.csv');
    const csv = existsSync(csvPath) ? readFileSync(csvPath) : null;
    const said = stderr.split('\n').filter((line) => line !== '').map((line) => line.replace(/^mnemra-razu: /, ''));
    return { csv, status, said };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

const links = skip ? [] : capacityLinks();
test('every capacity link of the book stands for a --capacity command of its page', { skip }, () => {
  assert.ok(links.length >= 5, `only ${links.length} capacity links in the book`);
  for (const { lesson, target, command } of links) assert.ok(command?.csv, `${lesson}: ${target} measures no curve its page makes`);
});

for (const { lesson, target, state: linked, command } of links)
  test(`${lesson}: the capacity link to ${command?.csv} saves that command's CSV`, { skip }, async (t) => {
    const { context, page, problems } = await openPage(layout.browser, followed(lesson, target), 'en');
    try {
      assert.equal(await page.locator('#link-ignored').isHidden(), true, await page.textContent('#link-ignored'));
      if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
      const want = await batchCapacity(command);
      // The link started the run; Measure is disabled until it ends.
      await page.waitForFunction(() => !document.getElementById('cap-measure').disabled, null, { timeout: 900_000 });
      const said = (await page.isHidden('#cap-message')) ? [] : (await page.textContent('#cap-message')).split('\n');
      assert.equal(await page.isVisible('#cap-chart'), true);
      if (want.status === 0) {
        // A bounded run is written whole; a rate that leaves the weights circling is said as batch
        // mode says it.
        assert.ok(want.said.every((line) => !/diverged/.test(line)), want.said.join('\n'));
        assert.deepEqual(said, want.said);
        const got = await downloadBytes(page, () => page.click('#cap-save-csv'));
        assert.equal(got.name, 'capacity.csv');
        await sameBytes(got.bytes, want.csv, `${lesson}-${command.csv}`);
      } else {
        // Batch mode writes nothing for a rule that diverged; the page says its sentence.
        assert.equal(want.csv, null);
        assert.ok(want.said.some((line) => /diverged at P = \d+/.test(line)), want.said.join('\n'));
        assert.deepEqual(said, want.said);
      }
      // Copy Link writes back the curve on show with the settings that measured it.
      await page.click('#copy-link');
      await page.waitForFunction(() => window.location.hash.includes('capacity=1'), null, { timeout: 10_000 });
      const { state: written, ignored } = parseLink(await page.evaluate(() => window.location.href), pageChoices());
      assert.deepEqual(ignored, []);
      for (const name of ['example', 'capacity', 'capacityPool', 'capacityMax', 'capacityRate', 'capacityEpochs'])
        assert.deepEqual(written[name], linked[name], `Copy Link wrote ${name}`);
      if (linked.capacityPool === 'random')
        for (const name of ['capacityInputs', 'capacityOutputs', 'capacitySeed', 'capacityTrials'])
          assert.deepEqual(written[name], linked[name], `Copy Link wrote ${name}`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

// Without a curve on show, Copy Link writes the capacity boxes once the student worked in that
// section, in the address's point whatever the page's language, and the link fills them again
// without measuring.
test('Copy Link writes the capacity boxes of the section in use, and the link fills them without measuring', { skip }, async (t) => {
  const first = await openPage(layout.browser, fileUrl(path.join(layout.folder, 'mnemra-razu.html')), 'de');
  let address;
  try {
    if (await engineIsFake(first.page)) return t.skip('the stand-in engine computes no memory');
    await first.page.fill('#cap-inputs', '30');
    await first.page.fill('#cap-rate', '0,02');
    await first.page.fill('#cap-seed', '9');
    await first.page.click('#copy-link');
    await first.page.waitForFunction(() => window.location.hash.includes('capacity-inputs=30'), null, { timeout: 10_000 });
    address = await first.page.evaluate(() => window.location.href);
    const { state: written } = parseLink(address, pageChoices());
    assert.equal(written.capacity, undefined, 'no curve was on show');
    assert.equal(written.view, 'capacity');
    assert.equal(written.capacityPool, 'random');
    assert.equal(written.capacityRate, 0.02);
    assert.equal(written.capacitySeed, '9');
    assert.deepEqual(first.problems, []);
  } finally {
    await first.context.close();
  }
  const again = await openPage(layout.browser, address, 'de');
  try {
    assert.equal(await again.page.locator('#link-ignored').isHidden(), true);
    assert.equal(await again.page.inputValue('#cap-inputs'), '30');
    assert.equal(await again.page.inputValue('#cap-rate'), '0,02');
    assert.equal(await again.page.inputValue('#cap-seed'), '9');
    // The rate stays the link's when the pool's bound is proposed after the page opened.
    await again.page.waitForTimeout(500);
    assert.equal(await again.page.inputValue('#cap-rate'), '0,02');
    assert.equal(await again.page.isVisible('#cap-note'), true, 'nothing was measured');
    assert.equal(await again.page.isDisabled('#cap-measure'), false);
    assert.deepEqual(again.problems, []);
  } finally {
    await again.context.close();
  }
});

// The state lesson 7's first capacity link opens, in every language and both schemes.
for (const language of ['en', 'de', 'fr'])
  test(`the state lesson 7's capacity link opens passes axe and fits the screen (${language})`, { skip }, async (t) => {
    const link = links.find((l) => l.lesson === '07-capacity.md');
    assert.ok(link, 'lesson 7 has no capacity link');
    for (const scheme of language === 'en' ? ['light', 'dark'] : ['light']) {
      const { context, page, problems } = await openPage(layout.browser, followed(link.lesson, link.target), language, { scheme });
      try {
        if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
        await page.waitForFunction(() => !document.getElementById('cap-measure').disabled, null, { timeout: 900_000 });
        assert.equal(await page.isVisible('#cap-chart'), true);
        await state(page, 'capacity-link', `${language}-${scheme}`);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    }
  });

// Own patterns without a problem to take them from: the part is named, nothing is measured, and
// the malformed parts beside it are named with it.
test("a capacity link to own patterns without a problem is named as ignored and measures nothing", { skip }, async (t) => {
  const address = `${fileUrl(path.join(layout.folder, 'mnemra-razu.html'))}#capacity-pool=own&capacity-max=7&capacity-rate=0,01&capacity=1`;
  const { context, page, problems } = await openPage(layout.browser, address, 'en');
  try {
    if (await engineIsFake(page)) return t.skip('the stand-in engine computes no memory');
    await page.waitForFunction(() => document.getElementById('link-ignored')?.textContent.includes('capacity-pool=own'), null, { timeout: 10_000 });
    assert.equal(await page.textContent('#link-ignored'), 'Part of the address was ignored: capacity-rate=0,01, capacity-pool=own.');
    assert.equal(await page.isChecked('#cap-random'), true);
    assert.equal(await page.inputValue('#cap-max'), '7');
    assert.equal(await page.isDisabled('#cap-measure'), false, 'nothing was measured');
    assert.equal(await page.isVisible('#cap-note'), true);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
