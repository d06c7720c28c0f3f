#!/usr/bin/env node
// Pictures of the page for looking at: the single file opened from file:// in headless Chromium,
// at 360 and 1920 pixels wide, in English, German and French, light and dark, after an example
// was trained and probed; then the exploring part alone, with a damaged cue clicked, damaged
// weights and a degradation curve, checked by axe-core (its violations are printed, and make the
// exit status 1). node web/tools/screenshots.mjs [OUTDIR]
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const out = resolve(process.argv[2] ?? join(root, 'build-web', 'shots'));
mkdirSync(out, { recursive: true });
const page0 = pathToFileURL(join(root, 'build-web', 'mnemra-razu.html')).href;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const languages = (process.env.SHOT_LANGS ?? 'en,de,fr').split(',');
const widths = (process.env.SHOT_WIDTHS ?? '360,1920').split(',').map(Number);
const schemes = (process.env.SHOT_SCHEMES ?? 'light').split(',');
const axePath = join(root, 'web', 'node_modules', 'axe-core', 'axe.min.js');
let violations = 0;
for (const scheme of schemes)
  for (const lang of languages)
    for (const width of widths) {
      const context = await browser.newContext({ locale: lang, viewport: { width, height: 1000 }, colorScheme: scheme });
      const page = await context.newPage();
      page.on('pageerror', (e) => console.error(`page error (${lang} ${width}): ${e.message}`));
      await page.goto(page0);
      await page.waitForSelector('body[data-ready="true"]');
      await page.selectOption('#example', process.env.SHOT_EXAMPLE ?? 'digits.net');
      await page.waitForFunction(() => document.getElementById('info-file').textContent !== '');
      await page.click('#start');
      await page.waitForFunction(() => !document.getElementById('continue').disabled, null, { timeout: 60000 });
      await page.click('#present');
      await page.focus('#hinton');
      await page.keyboard.press('ArrowRight');
      const name = join(out, `${lang}-${width}-${scheme}.png`);
      await page.screenshot({ path: name, fullPage: true });
      console.log(name);

      await page.fill('#x-cue-amount', lang === 'en' ? '0.2' : '0,2');
      await page.click('#x-present');
      await page.waitForFunction(() => document.querySelectorAll('#x-cue button').length > 0);
      await page.click('#x-cue button[data-unit="2"]');
      await page.waitForFunction(() => document.querySelector('#x-cue button[data-unit="2"]')?.classList.contains('mark1'));
      await page.click('#x-damage');
      await page.click('#x-draw-curve');
      await page.waitForFunction(() => !document.getElementById('x-curve-box').hidden, null, { timeout: 120000 });
      const explore = join(out, `${lang}-${width}-${scheme}-explore.png`);
      await page.locator('#explore').screenshot({ path: explore });
      console.log(explore);
      await page.addScriptTag({ path: axePath });
      const found = await page.evaluate(async () => (await globalThis.axe.run('#explore')).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      for (const v of found) console.error(`axe (${lang} ${width} ${scheme}) ${v}`);
      violations += found.length;
      await context.close();
    }
await browser.close();
if (violations > 0) process.exit(1);
