#!/usr/bin/env node
// Pictures of the page for looking at: the single file opened from file:// in headless Chromium,
// at 360 and 1920 pixels wide, in English, German and French, light and dark, after an example
// was trained and probed. node web/tools/screenshots.mjs [OUTDIR]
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
      await context.close();
    }
await browser.close();
