// What every browser test needs: Debian's chromium driven headless by playwright-core (which
// never downloads a browser), a folder served on the loopback address only, downloads read back
// as bytes, the accessibility check, and screenshots at a phone's and a full-HD screen's width.
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, mkdir, stat } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { contentType } from '../../tools/content-types.mjs';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const webRoot = path.join(repoRoot, 'web');
export const buildWeb = path.join(repoRoot, 'build-web');
export const screenshotDir = path.join(buildWeb, 'screenshots');

export const chromiumPath = process.env.MNEMRA_CHROMIUM || '/usr/bin/chromium';

// One browser for a test file; each test opens its own context (its own locale, clock and
// downloads), so tests never see each other's state.
export async function launchBrowser() {
  if (!existsSync(chromiumPath)) {
    throw new Error(`${chromiumPath} is missing: it comes with tools/test-packages.txt (chromium)`);
  }
  // Root cannot use chromium's sandbox; these tests only open the project's own pages.
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: ['--no-sandbox'] });
}

// Serves `folder` on 127.0.0.1 at a free port (never on every interface: a test must not open
// the machine to its network). Cross-origin isolation headers are sent as a static server for
// the page would send them. Returns { url, close }.
// `missing` lists every path asked for and not found.
export async function serveFolder(folder) {
  const root = path.resolve(folder);
  const missing = [];
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://127.0.0.1');
      let relative = decodeURIComponent(url.pathname);
      if (relative.endsWith('/')) relative += 'index.html';
      const file = path.resolve(root, '.' + relative);
      // Nothing outside the served folder, whatever the request spells.
      if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': contentType(path.extname(file)),
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      missing.push(request.url);
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { address, port } = server.address();
  return {
    url: `http://${address}:${port}/`,
    address,
    missing,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export function fileUrl(file) {
  return pathToFileURL(path.resolve(file)).href;
}

// The bytes of the download that `action` starts (a click, a key press).
export async function downloadBytes(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  const saved = await download.path();
  if (!saved) throw new Error(`the download ${download.suggestedFilename()} failed: ${await download.failure()}`);
  return { name: download.suggestedFilename(), bytes: await readFile(saved) };
}

const axeSource = path.join(webRoot, 'node_modules/axe-core/axe.min.js');

// Runs axe-core on the page as it stands; fails naming every violation and the nodes it found,
// so the message says what to mend.
export async function checkAccessibility(page, state) {
  const loaded = await page.evaluate(() => typeof window.axe !== 'undefined');
  if (!loaded) await page.addScriptTag({ content: await readFile(axeSource, 'utf8') });
  const result = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      help: v.help,
      nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`),
    }));
  });
  if (result.length > 0) {
    const lines = result.map(
      (v) => `${v.id} (${v.impact}): ${v.help}\n` + v.nodes.map((n) => `    ${n.replace(/\n/g, ' ')}`).join('\n'),
    );
    throw new Error(`axe found ${result.length} violation(s) in the state "${state}":\n${lines.join('\n')}`);
  }
}

export const widths = [360, 1920];

// Pages redraw a moment after the window changes size (they wait for the resizing to end), so
// a picture or a check right after a resize would see the old drawing.
const settleAfterResize = 300;

async function resize(page, size) {
  await page.setViewportSize(size);
  await page.waitForTimeout(settleAfterResize);
}

// Screenshots of the whole page at each width, as build-web/screenshots/<name>-<width>.png,
// each with the width the page's content took (wider than the window: the student scrolls
// sideways). The viewport is put back afterwards.
export async function screenshots(page, name) {
  await mkdir(screenshotDir, { recursive: true });
  const before = page.viewportSize();
  const shots = [];
  for (const width of widths) {
    await resize(page, { width, height: width === 360 ? 740 : 1080 });
    const file = path.join(screenshotDir, `${name}-${width}.png`);
    const contentWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    await page.screenshot({ path: file, fullPage: true });
    shots.push({ file, width, contentWidth });
  }
  if (before) await resize(page, before);
  return shots;
}

// The width and height written in a PNG's header.
export async function pngSize(file) {
  const bytes = await readFile(file);
  if (bytes.toString('latin1', 1, 4) !== 'PNG') throw new Error(`${file} is no PNG`);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20), size: (await stat(file)).size };
}
