// What a screen reader hears of the page, in Debian's chromium: a readout that follows the pointer
// or a running job (the weight under the pointer, the SSE chart's printout, the degradation
// curve's point, the cosine map's pair, the training's status lines) is no live region, so that
// neither a pointer moving over it nor a run's slices are read one by one; a key that moves a
// cursor is said once, in the readout's words; the end of a run is said once. Every write to a live
// region is counted in the page as the browser makes it, the live regions found as chromium's own
// accessibility tree finds them. And at a phone's width in German and French the legends of the
// page's charts are drawn whole, wrapped where they do not fit, never cut.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { checkAccessibility, screenshots } from './harness.mjs';
import { pageFixture, chooseExample, enterSettings, train, typed } from './page.mjs';

const fixture = pageFixture();
const { skip } = fixture;

// ------------------------------------------------------------ the live regions, counted

// Starts counting: every change to the text of a live region (the nearest aria-live, or role
// status, alert, log, marquee or timer, or an output element, decides) is written down with the
// region and its text after the change. A region written with the same words counts too: a
// screen reader may read it again.
async function listen(page) {
  await page.evaluate(() => {
    const liveRoles = ['status', 'alert', 'log', 'marquee', 'timer'];
    const liveRegion = (node) => {
      for (let e = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement; e; e = e.parentElement) {
        const live = e.getAttribute('aria-live');
        if (live !== null) return live === 'off' ? null : e;
        const role = e.getAttribute('role');
        if (liveRoles.includes(role) || (role === null && e.localName === 'output')) return e;
      }
      return null;
    };
    const name = (e) => e.id || `${e.localName}.${e.className}`;
    window.mnemraLive = { writes: [], regions: () => [...document.body.querySelectorAll('*')].filter((e) => liveRegion(e) === e).map(name) };
    new MutationObserver((records) => {
      for (const record of records) {
        const region = liveRegion(record.target);
        if (region) window.mnemraLive.writes.push({ region: name(region), text: region.textContent });
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

// The writes since the last call, in order.
async function writes(page) {
  return page.evaluate(() => window.mnemraLive.writes.splice(0));
}

// The writes a region had, by region.
function byRegion(list) {
  const counts = {};
  for (const w of list) counts[w.region] = (counts[w.region] ?? 0) + 1;
  return counts;
}

// The live regions chromium's accessibility tree holds (the shown ones) are among those the
// counting watches: the counting misses none.
async function sameRegionsAsChromium(page, context) {
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const found = [];
  for (const node of nodes) {
    const live = (node.properties ?? []).find((p) => p.name === 'live');
    if (!live || live.value.value === 'off' || !node.backendDOMNodeId) continue;
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
    const { result } = await cdp.send('Runtime.callFunctionOn', {
      objectId: object.objectId,
      functionDeclaration: 'function () { return this.nodeType === 1 ? (this.id || this.localName + "." + this.className) : null; }',
      returnByValue: true,
    });
    if (result.value) found.push(result.value);
  }
  await cdp.detach();
  const watched = await page.evaluate(() => window.mnemraLive.regions());
  assert.ok(found.length > 0, 'chromium shows live regions');
  for (const region of found) assert.ok(watched.includes(region), `chromium's live region ${region} is watched (${watched.join(', ')})`);
  return found;
}

// The readouts that follow the pointer or a run: none of them may be a live region.
const followers = ['weights-readout', 'chart-point', 'x-curve-point', 'x-readouts', 'e-cosine-readout', 'status-file', 'status-epochs', 'status-sse', 'status-change'];

// Moves the pointer across a canvas, row by row, and returns the texts the readout showed.
async function sweep(page, canvas, readout) {
  await page.locator(`#${canvas}`).scrollIntoViewIfNeeded();
  const box = await page.locator(`#${canvas}`).boundingBox();
  const seen = new Set();
  for (let fy = 0.2; fy < 1; fy += 0.3)
    for (let fx = 0.05; fx < 1; fx += 0.1) {
      await page.mouse.move(box.x + box.width * fx, box.y + box.height * fy);
      seen.add(await page.textContent(`#${readout}`));
    }
  await page.mouse.move(box.x + box.width / 2, box.y - 30);
  return seen;
}

// A key pressed on a focused canvas: exactly one write to a live region, the said region beside
// the readout, in the readout's own words.
async function keySaid(page, key, readout, said) {
  await page.keyboard.press(key);
  const got = await writes(page);
  const shown = await page.textContent(`#${readout}`);
  assert.ok(shown.trim() !== '', `${key}: the readout shows something`);
  assert.deepEqual(got, [{ region: said, text: shown }], `${key}: said once, as shown`);
  return shown;
}

test('a readout under the pointer or a running job is shown and not said; a key\'s move is said once', { skip }, async (t) => {
  for (const [language, scheme, width] of [['en', 'light', 1280], ['de', 'dark', 360]]) {
    await t.test(`${language}, ${scheme}, ${width} px`, async () => {
      const { context, page, problems } = await fixture.opened('served', language, { scheme });
      await page.setViewportSize({ width, height: 800 });
      await listen(page);
      // The large example: a run of a few hundred epochs takes many slices of the worker's.
      await chooseExample(page, 'large.net');
      await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: 5, print: 1 }, language);
      await train(page);
      await page.waitForFunction(() => document.getElementById('weights-readout').textContent !== '');
      await writes(page);
      await sameRegionsAsChromium(page, context);

      // The weight view: the pointer reads square after square, and nothing is said.
      const weightsUnder = await sweep(page, 'hinton', 'weights-readout');
      assert.ok(weightsUnder.size >= 3, `the pointer read ${weightsUnder.size} squares`);
      // The SSE chart: the same.
      const pointsUnder = await sweep(page, 'chart', 'chart-point');
      assert.ok(pointsUnder.size >= 3, `the pointer read ${pointsUnder.size} printouts`);
      assert.deepEqual(await writes(page), [], 'no pointer move is said');

      // The keys move the weight view's cursor: each move said once, in the readout's words.
      await page.focus('#hinton');
      await writes(page);
      const first = await keySaid(page, 'ArrowRight', 'weights-readout', 'weights-said');
      const second = await keySaid(page, 'ArrowDown', 'weights-readout', 'weights-said');
      assert.notEqual(first, second);
      if (language === 'en') assert.match(second, /^input \d+ to output \d+: \S+/);
      // The pointer over the view leaves what the keys said as it was.
      await sweep(page, 'hinton', 'weights-readout');
      assert.deepEqual(await writes(page), []);
      assert.equal(await page.textContent('#weights-said'), second);
      await checkAccessibility(page, `weights cursor, ${language}, ${scheme}`);

      // A run of many slices with the cursor set: its lines change slice after slice on screen,
      // and the screen reader hears the run's end once. Nothing else is said twice, the weight
      // under the cursor not at all.
      await page.evaluate(() => {
        window.mnemraSlices = 0;
        new MutationObserver(() => ++window.mnemraSlices).observe(document.getElementById('status-epochs'), { childList: true, characterData: true, subtree: true });
      });
      await enterSettings(page, { rule: 'delta', rate: 0.002, maxEpochs: 400, print: 1 }, language);
      await writes(page);
      await train(page, { timeout: 120_000 });
      // The run's end is said as its last step: waited for, so that every write of the run is counted.
      await page.waitForFunction(() => window.mnemraLive.writes.some((w) => w.region === 'run-end') && !document.getElementById('start').disabled, null, { timeout: 120_000 });
      const slices = await page.evaluate(() => window.mnemraSlices);
      const during = await writes(page);
      assert.ok(slices >= 5, `the run's lines changed ${slices} times: a run of several slices`);
      const counts = byRegion(during);
      for (const [region, n] of Object.entries(counts)) assert.ok(n <= 1, `${region} written ${n} times during a run of ${slices} slices: ${JSON.stringify(during)}`);
      assert.equal(counts['weights-said'], undefined, 'the weight under the cursor is not said at the run\'s end');
      const end = during.find((w) => w.region === 'run-end');
      assert.ok(end, `the run's end is said: ${JSON.stringify(during)}`);
      const lines = await page.evaluate(() => ['status-epochs', 'status-sse', 'status-change'].map((id) => document.getElementById(id).textContent).filter(Boolean).join('; '));
      assert.equal(end.text, lines);
      assert.match(end.text, /\b400\b/);
      // The readout shows the cursor's weight of the trained network, still unsaid.
      assert.equal(await page.textContent('#weights-readout') !== second, true, 'the readout shows the weight the run made');
      // The last change at the cursor, chosen from the keyboard: said once too.
      await page.focus('#show-change');
      await writes(page);
      await page.keyboard.press('Space');
      const change = await page.textContent('#weights-readout');
      assert.notEqual(change, second);
      if (language === 'en') assert.match(change, /^input \d+ to output \d+: last change /);
      assert.deepEqual(await writes(page), [{ region: 'weights-said', text: change }]);
      await checkAccessibility(page, `after a run, ${language}, ${scheme}`);
      // None of the readouts that follow the pointer or a run is a live region, for chromium as
      // for the counting.
      const regions = await sameRegionsAsChromium(page, context);
      for (const id of followers) assert.ok(!regions.includes(id), `${id} is no live region`);
      assert.deepEqual(await page.evaluate((ids) => ids.filter((id) => window.mnemraLive.regions().includes(id)), followers), []);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('the exploring part and the cosine map say what the student asked for, once, and no pointer move', { skip }, async (t) => {
  for (const [language, scheme] of [['fr', 'light'], ['en', 'dark']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const { context, page, problems } = await fixture.opened('served', language, { scheme });
      await listen(page);
      await chooseExample(page, 'correlated.net');
      await enterSettings(page, { rule: 'hebb', rate: 0.1, maxEpochs: 1, print: 1 }, language);
      await train(page);
      await page.waitForFunction(() => document.getElementById('x-cosine').textContent !== '');
      await writes(page);

      // A damaged cue presented: the three readouts said together, once.
      await page.fill('#x-cue-amount', typed(0.25, language));
      await page.click('#x-present');
      await page.waitForFunction(() => window.mnemraLive.writes.length > 0);
      await page.waitForTimeout(200);
      const presented = await writes(page);
      const readouts = await page.evaluate(() => ['x-cosine', 'x-sse', 'x-recalled'].map((id) => document.getElementById(id).textContent));
      assert.deepEqual(presented, [{ region: 'x-said', text: readouts.filter(Boolean).join('; ') }]);
      // A cue value clicked: said again, once.
      await page.click('#x-cue button[data-unit="1"]');
      await page.waitForFunction(() => window.mnemraLive.writes.length > 0);
      await page.waitForTimeout(200);
      assert.deepEqual(byRegion(await writes(page)), { 'x-said': 1 });

      // The degradation curve: drawn (its end said once), read under the pointer unsaid, and
      // along its levels from the keyboard said once a key.
      await page.fill('#x-levels', ['0', typed(0.5, language), typed(0.25, language)].join(':'));
      await page.fill('#x-trials', '3');
      await page.click('#x-draw-curve');
      await page.waitForFunction(() => !document.getElementById('x-draw-curve').disabled && !document.getElementById('x-curve-box').hidden, null, { timeout: 60_000 });
      const drawn = byRegion(await writes(page));
      assert.deepEqual(drawn, { 'x-curve-done': 1 });
      const levels = await sweep(page, 'x-curve', 'x-curve-point');
      assert.ok(levels.size >= 2, `the pointer read ${levels.size} levels`);
      assert.deepEqual(await writes(page), [], 'no pointer move over the curve is said');
      await page.focus('#x-curve');
      await writes(page);
      const left = await keySaid(page, 'ArrowLeft', 'x-curve-point', 'x-curve-said');
      assert.notEqual(await keySaid(page, 'Home', 'x-curve-point', 'x-curve-said'), left);

      // The editor's cosine map, of the training file's three patterns.
      await page.click('#e-edit-loaded');
      await page.waitForFunction(() => !document.getElementById('e-cosines').parentElement.hidden && document.getElementById('e-patterns').value === '3', null, { timeout: 10_000 });
      await writes(page);
      const pairs = await sweep(page, 'e-cosines', 'e-cosine-readout');
      assert.ok(pairs.size >= 2, `the pointer read ${pairs.size} pairs`);
      assert.deepEqual(await writes(page), [], 'no pointer move over the map is said');
      await page.focus('#e-cosines');
      await writes(page);
      await keySaid(page, 'ArrowRight', 'e-cosine-readout', 'e-cosine-said');
      await keySaid(page, 'ArrowDown', 'e-cosine-readout', 'e-cosine-said');
      await checkAccessibility(page, `curve and map cursors, ${language}, ${scheme}`);

      // Another language: what the cursors said was said in the language before, and goes.
      await page.selectOption('#language', language === 'en' ? 'de' : 'en');
      await page.waitForFunction(() => ['weights-said', 'x-said', 'x-curve-said', 'e-cosine-said'].every((id) => document.getElementById(id).textContent === ''));
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

// ------------------------------------------------------------ the legends at a phone's width

// Records every text a canvas of the page draws, where it stands in the canvas' own pixels, from
// the last time the canvas was painted over whole.
async function recordCanvasTexts(page) {
  await page.evaluate(() => {
    const drawn = (window.mnemraDrawn = {});
    const proto = CanvasRenderingContext2D.prototype;
    const fillRect = proto.fillRect;
    const fillText = proto.fillText;
    proto.fillRect = function (x, y, w, h) {
      if (this.canvas.id && x === 0 && y === 0 && this.getTransform().a * w >= this.canvas.width - 1) drawn[this.canvas.id] = [];
      return fillRect.call(this, x, y, w, h);
    };
    proto.fillText = function (text, x, y, ...rest) {
      const id = this.canvas.id;
      if (id) {
        const m = this.getTransform();
        const at = m.a * x + m.c * y + m.e;
        const w = this.measureText(text).width * Math.hypot(m.a, m.b);
        const align = this.textAlign;
        const left = align === 'center' ? at - w / 2 : align === 'right' || align === 'end' ? at - w : at;
        (drawn[id] ??= []).push({ text, left, right: left + w, rotated: m.b !== 0, width: this.canvas.width, x: at, y: m.b * x + m.d * y + m.f });
      }
      return fillText.call(this, text, x, y, ...rest);
    };
  });
}

const canvasTexts = (page, id) => page.evaluate((canvas) => window.mnemraDrawn[canvas] ?? [], id);

// Every text of a chart within its canvas and none cut with an ellipsis.
function wholeTexts(texts, what) {
  assert.ok(texts.length > 0, `${what}: texts drawn`);
  for (const t of texts) {
    assert.ok(!t.text.includes('\u2026'), `${what}: "${t.text}" is cut`);
    if (!t.rotated) assert.ok(t.left >= -0.5 && t.right <= t.width + 0.5, `${what}: "${t.text}" from ${t.left} to ${t.right} of ${t.width}`);
  }
}

test('at a phone\'s width in German and French the charts\' legends are whole, the kept runs\' labels wrapped', { skip }, async (t) => {
  const runs = [
    { rule: 'delta', rate: 0.1 },
    { rule: 'hebb', rate: 0.05 },
    { rule: 'delta', rate: 0.2 },
  ];
  for (const [language, scheme] of [['de', 'light'], ['fr', 'dark']]) {
    await t.test(`${language}, ${scheme}`, async () => {
      const { context, page, problems } = await fixture.opened('served', language, { scheme });
      await recordCanvasTexts(page);
      await page.setViewportSize({ width: 360, height: 740 });
      await chooseExample(page, 'correlated.net');
      for (const [k, run] of runs.entries()) {
        await enterSettings(page, { ...run, maxEpochs: 200, print: 10 }, language);
        await train(page);
        if (k < runs.length - 1) {
          await page.click('#keep-run');
          await page.waitForFunction((n) => document.querySelectorAll('#kept-list li').length === n, k + 1, { timeout: 10_000 });
        }
      }
      const labels = await page.evaluate(() => [...document.querySelectorAll('#kept-list .kept-name')].map((e) => e.textContent));
      assert.equal(labels.length, 2);
      // The chart drawn again with the last run's own label for the bars (the box offers it).
      await page.waitForFunction((rate) => document.getElementById('kept-label').value.includes(rate), typed(0.2, language), { timeout: 10_000 });
      const current = await page.inputValue('#kept-label');
      await page.waitForFunction((c) => (window.mnemraDrawn.chart ?? []).some((t) => t.text.includes(c.slice(0, 6))), current, { timeout: 10_000 });
      await page.waitForTimeout(300);
      const chart = await canvasTexts(page, 'chart');
      wholeTexts(chart, `${language} SSE chart`);
      // The legend's entries start in one column; their rows read the labels whole, and the
      // bars' own entry ("Bars: this run (...)") that was cut before.
      const column = Math.min(...chart.filter((t) => t.text.startsWith('1. ')).map((t) => t.left));
      const legend = chart.filter((t) => Math.abs(t.left - column) < 0.5).map((t) => t.text).join(' ');
      for (const label of labels) assert.ok(legend.includes(label), `${language}: "${label}" in the legend "${legend}"`);
      assert.ok(legend.includes(`(${current})`), `${language}: the bars' run "${current}" in the legend "${legend}"`);

      // The degradation curve's legend and the capacity curve's, at the same width.
      await page.fill('#x-levels', ['0', typed(0.5, language), typed(0.25, language)].join(':'));
      await page.fill('#x-trials', '2');
      await page.click('#x-draw-curve');
      await page.waitForFunction(() => !document.getElementById('x-draw-curve').disabled && !document.getElementById('x-curve-box').hidden, null, { timeout: 60_000 });
      wholeTexts(await canvasTexts(page, 'x-curve'), `${language} degradation curve`);
      await page.fill('#cap-max', '3');
      await page.fill('#cap-trials', '2');
      await page.fill('#cap-epochs', '20');
      await page.click('#cap-measure');
      await page.waitForFunction(() => !document.getElementById('cap-measure').disabled && !document.getElementById('cap-chart-box').hidden, null, { timeout: 60_000 });
      wholeTexts(await canvasTexts(page, 'cap-chart'), `${language} capacity curve`);
      await checkAccessibility(page, `kept runs at 360 px, ${language}, ${scheme}`);

      // The page's pictures at both widths; at a full-HD width the bars' entry takes one row.
      const shots = await screenshots(page, `a11y-live-kept-${language}-${scheme}`);
      for (const shot of shots) assert.ok(shot.contentWidth <= shot.width, `${shot.file}: ${shot.contentWidth} px wide`);
      await page.setViewportSize({ width: 1920, height: 1080 });
      await page.waitForFunction(() => (window.mnemraDrawn.chart ?? []).some((t) => t.width >= 600), null, { timeout: 10_000 });
      const wide = await canvasTexts(page, 'chart');
      wholeTexts(wide, `${language} SSE chart, 1920 px`);
      assert.ok(wide.some((t) => t.text.endsWith(`(${current})`) && t.text.length > current.length + 4), `${language}: the bars' entry on one row at 1920 px`);
      for (const label of labels) assert.ok(wide.some((t) => t.text === label), `${language}: "${label}" on one row at 1920 px`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
