// The harness itself, on a page of its own: if these fail, the page's tests say nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  launchBrowser,
  serveFolder,
  fileUrl,
  downloadBytes,
  checkAccessibility,
  screenshots,
  pngSize,
} from './harness.mjs';

const fixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures');
const expectedSave = Buffer.from('r\u00e9sum\u00e9\r\r\n1.5\r\r\n', 'utf8');

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveFolder(fixtures);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function rawGet(url, rawPath) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const r = request({ hostname, port, path: rawPath }, (response) => {
      response.resume();
      resolve(response.statusCode);
    });
    r.on('error', reject);
    r.end();
  });
}

test('the served page comes from the loopback address only, isolated, and nothing outside its folder', async () => {
  assert.equal(server.address, '127.0.0.1');
  assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url + 'page.html');
  assert.equal(await page.textContent('#isolated'), 'isolated');
  assert.equal(await rawGet(server.url, '/..%2fharness.mjs'), 403);
  assert.equal(await rawGet(server.url, '/no-such-file.js'), 404);
  assert.ok(server.missing.includes('/no-such-file.js'), server.missing.join(' '));
  await context.close();
});

test('a download is read back byte for byte, served and from file://', async () => {
  for (const url of [server.url + 'page.html', fileUrl(path.join(fixtures, 'page.html'))]) {
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.goto(url);
    const saved = await downloadBytes(page, () => page.click('#save'));
    assert.equal(saved.name, 'saved.txt');
    assert.deepEqual(saved.bytes, expectedSave, url);
    await context.close();
  }
});

test('the accessibility check passes a sound page and names what is wrong on another', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(fileUrl(path.join(fixtures, 'page.html')));
  await checkAccessibility(page, 'sound');
  await page.goto(fileUrl(path.join(fixtures, 'page.html')) + '#unnamed');
  await page.reload();
  await assert.rejects(checkAccessibility(page, 'unnamed input'), (error) => {
    assert.match(error.message, /state "unnamed input"/);
    assert.match(error.message, /\blabel\b/);
    assert.match(error.message, /#extra > input|input/);
    return true;
  });
  await context.close();
});

test('screenshots are taken at a phone width and a full-HD width, and a page too wide is seen', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url + 'page.html');
  const shots = await screenshots(page, 'harness');
  for (const shot of shots) {
    assert.equal((await pngSize(shot.file)).width, shot.width, shot.file);
    assert.equal(shot.contentWidth, shot.width, shot.file);
  }
  assert.deepEqual(shots.map((s) => s.width), [360, 1920]);

  // A control wider than a phone: the content is measured wider than the window.
  await page.evaluate(() => {
    document.getElementById('extra').innerHTML = '<p style="width: 500px">wide</p>';
  });
  const [phone] = await screenshots(page, 'harness-too-wide');
  assert.ok(phone.contentWidth > 360, `content ${phone.contentWidth} px at 360 px`);
  await context.close();
});
