// The page's own controls, driven as a student drives them: choose an example or a file, enter
// the settings, train, stop, save. Every step waits for what the page shows, never for a time.
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { before, after } from 'node:test';
import { tmpdir } from 'node:os';
import { mkdir, writeFile } from 'node:fs/promises';
import assert from 'node:assert/strict';
import path from 'node:path';
import { buildWeb, launchBrowser, fileUrl, serveFolder, downloadBytes, checkAccessibility, screenshots } from './harness.mjs';
import { pinnedClock, languages } from './desktop.mjs';

// Where the page was built (tools/build-web.sh); MNEMRA_WEB_OUT points the tests at another build.
export const webOut = process.env.MNEMRA_WEB_OUT ? path.resolve(process.env.MNEMRA_WEB_OUT) : buildWeb;
export const siteDir = path.join(webOut, 'site');
export const singleFile = path.join(webOut, 'mnemra-razu.html');

export function pageBuilt() {
  return existsSync(path.join(siteDir, 'index.html')) && existsSync(singleFile);
}

// The two ways the page reaches a student: { name, url, close }.
export async function pageSources() {
  const server = await serveFolder(siteDir);
  return [
    { name: 'served', url: server.url, close: server.close, missing: server.missing },
    { name: 'file', url: fileUrl(singleFile), close: async () => {} },
  ];
}

// How long the page took to paint its next frame, in milliseconds: a page busy with its own work
// paints late.
export const frameWait = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        const start = performance.now();
        requestAnimationFrame(() => resolve(performance.now() - start));
      }),
  );

// A test file's browser and the page's two sources, started before its tests and closed after
// them. `skip` says why the tests cannot run (the page is not built); `opened` is a fresh page
// from the source of that name, built over the real engine, the fragment `hash` added to its address.
export function pageFixture() {
  const fixture = {
    skip: pageBuilt() ? false : 'the page is not built (tools/build-web.sh makes build-web/site/ and build-web/mnemra-razu.html)',
    browser: undefined,
    sources: [],
    source: (name) => fixture.sources.find((s) => s.name === name),
    async opened(sourceName, language, { hash = '', ...options } = {}) {
      const opening = await openPage(fixture.browser, fixture.source(sourceName).url + hash, language, options);
      assert.equal(await engineIsFake(opening.page), false, 'the page was built over the stand-in engine');
      return opening;
    },
  };
  before(async () => {
    if (fixture.skip) return;
    fixture.browser = await launchBrowser();
    fixture.sources = await pageSources();
  });
  after(async () => {
    await fixture.browser?.close();
    for (const s of fixture.sources) await s.close();
  });
  return fixture;
}

// A test file's browser and the teacher's layout the lesson book's links are followed in: the
// single file in a folder, the lessons in its folder lessons/ (`name` names the folder made for
// it), made before the file's tests and removed after them. `followed` is a lesson's link target
// as the lesson's copy in that layout leads to it.
export function lessonFixture(name) {
  const fixture = {
    skip: pageBuilt() ? false : 'the page is not built (tools/build-web.sh makes build-web/mnemra-razu.html)',
    browser: undefined,
    folder: undefined,
    followed: (lesson, target) => new URL(target, fileUrl(path.join(fixture.folder, 'lessons', lesson))).href,
  };
  before(async () => {
    if (fixture.skip) return;
    fixture.browser = await launchBrowser();
    fixture.folder = mkdtempSync(path.join(tmpdir(), `${name}-`));
    mkdirSync(path.join(fixture.folder, 'lessons'));
    copyFileSync(singleFile, path.join(fixture.folder, 'mnemra-razu.html'));
  });
  after(async () => {
    await fixture.browser?.close();
    if (fixture.folder) rmSync(fixture.folder, { recursive: true, force: true });
  });
  return fixture;
}

// A fresh page in `language` (en, de, fr), its clock at the instant the desktop's is set to,
// in UTC, ready to use. `scheme` is the colour scheme the browser asks for.
export async function openPage(browser, url, language, { scheme = 'light' } = {}) {
  const locale = languages[language]?.browser ?? language;
  const context = await browser.newContext({
    locale,
    timezoneId: 'UTC',
    acceptDownloads: true,
    colorScheme: scheme,
    viewport: { width: 1280, height: 900 },
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.stack || error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  // What the page asks for and does not get (the console does not say which file it was).
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
  });
  // The waits below end at once when the page fails, rather than at their time limit.
  pageProblems.set(page, problems);
  await page.clock.setFixedTime(new Date(pinnedClock.iso));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30_000 });
  const chosen = await page.inputValue('#language');
  if (chosen !== language) throw new Error(`the page chose ${chosen} for the browser's ${locale}`);
  return { context, page, problems };
}

export async function engineIsFake(page) {
  return !(await page.locator('#fake-notice').isHidden());
}

export async function chooseExample(page, name) {
  await page.selectOption('#example', name);
  await page.waitForFunction((n) => document.getElementById('info-file')?.textContent === n, name);
}

// A file from the student's disk, through the file picker.
export async function openFile(page, name, content) {
  await page.setInputFiles('#file', { name, mimeType: 'text/plain', buffer: Buffer.from(content, 'utf8') });
}

export async function problemShown(page) {
  return page.evaluate(() =>
    ['info-file', 'info-outputs', 'info-inputs', 'info-patterns'].map((id) => document.getElementById(id).textContent),
  );
}

// A number as the student types it in `language`.
export function typed(value, language) {
  const text = String(value);
  return language === 'en' ? text : text.replace('.', ',');
}

const sectionNames = ['inputs', 'general', 'responses', 'errors', 'weights', 'outputs', 'history'];
const defaultSections = 'general,responses,errors,weights';

// The settings as batch mode takes them (desktop.mjs), entered in the training boxes.
export async function enterSettings(page, settings, language) {
  await page.check(settings.rule === 'delta' ? '#rule-delta' : '#rule-hebb');
  await page.setChecked('#use-max', settings.maxEpochs > 0);
  await page.setChecked('#use-min', settings.minSse !== undefined);
  if (settings.maxEpochs > 0) await page.fill('#sweeps', String(settings.maxEpochs));
  if (settings.minSse !== undefined) await page.fill('#min-error', typed(settings.minSse, language));
  await page.fill('#print-sweeps', String(settings.print));
  await page.fill('#rate', typed(settings.rate, language));
  const ticked = (settings.sections ?? defaultSections).split(',');
  for (let k = 0; k < sectionNames.length; ++k)
    await page.setChecked(`#sec${k}`, ticked.includes('all') || ticked.includes(sectionNames[k]));
}

const pageProblems = new WeakMap();

async function runEnded(page, timeout) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const failed = (pageProblems.get(page) ?? []).filter((p) => p.startsWith('page error'));
    if (failed.length > 0) throw new Error(`the page failed during the run:\n${failed.join('\n')}`);
    try {
      await page.waitForFunction(
        () =>
          document.getElementById('stop').disabled &&
          !document.getElementById('start').disabled &&
          !document.getElementById('save-report').disabled,
        null,
        { timeout: Math.max(1, Math.min(1000, deadline - Date.now())) },
      );
      return;
    } catch (error) {
      if (Date.now() >= deadline) throw error;
    }
  }
}

// Start Training, and wait for the run to end (its maximum, its minimum error, or a failure).
// The page checks the settings with the worker before the run begins, so for a moment after the
// click the buttons still read as the run before left them: the run is waited for once Start has
// been seen greyed (however briefly), or once the settings were refused with a warning.
export async function train(page, { timeout = 60_000 } = {}) {
  await page.evaluate(() => {
    const start = document.getElementById('start');
    window.mnemraRunBegun = false;
    new MutationObserver((records, observer) => {
      if (!start.disabled) return;
      window.mnemraRunBegun = true;
      observer.disconnect();
    }).observe(start, { attributes: true, attributeFilter: ['disabled'] });
  });
  await page.click('#start');
  await page.waitForFunction(() => window.mnemraRunBegun || !document.getElementById('warning').hidden, null, { timeout });
  await runEnded(page, timeout);
}

// The probe's Present for a pattern number: the probe's text, line by line, once the new block is in.
export async function present(page, pattern) {
  await page.fill('#pattern', String(pattern));
  const before = await page.inputValue('#probe-text');
  await page.click('#present');
  await page.waitForFunction((b) => document.getElementById('probe-text').value !== b, before, { timeout: 10_000 });
  return (await page.inputValue('#probe-text')).split(/\r?\n/);
}

export async function warningShown(page) {
  return (await page.locator('#warning').isHidden()) ? null : page.textContent('#warning');
}

export async function saveReport(page) {
  return downloadBytes(page, () => page.click('#save-report'));
}

export async function saveSseCsv(page) {
  return downloadBytes(page, () => page.click('#save-csv'));
}

export { runEnded };

const failures = path.join(buildWeb, 'test-failures');

// Equal bytes, or a failure that names the first line that differs and keeps both files.
export async function sameBytes(got, want, label) {
  if (Buffer.compare(got, want) === 0) return;
  await mkdir(failures, { recursive: true });
  const stem = label.replace(/[^A-Za-z0-9.-]+/g, '_');
  await writeFile(path.join(failures, `${stem}.page`), got);
  await writeFile(path.join(failures, `${stem}.desktop`), want);
  const a = got.toString('utf8').split('\n');
  const b = want.toString('utf8').split('\n');
  let k = 0;
  while (k < Math.min(a.length, b.length) && a[k] === b[k]) ++k;
  assert.fail(
    `${label}: the page's bytes differ from the desktop's at line ${k + 1}:\n` +
      `  page:    ${JSON.stringify(a[k])}\n  desktop: ${JSON.stringify(b[k])}\n` +
      `(both kept in ${failures}/${stem}.*)`,
  );
}

// Every state of the page: axe finds no violation, and the page fits a phone's width.
export async function state(page, name, label) {
  await checkAccessibility(page, `${name}, ${label}`);
  for (const shot of await screenshots(page, `${label}-${name}`))
    assert.ok(shot.contentWidth <= shot.width, `${label}-${name}: ${shot.contentWidth} px wide at ${shot.width} px`);
}

