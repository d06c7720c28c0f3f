// Making a problem on the page, in Debian's chromium, held to the desktop program: a generated
// problem saved from the page is the file `mnemra-razu --generate` writes for the same settings
// (the prototypes of noisy exemplars too); edits of the grid with undo and redo give the problem
// they should; the rank and the rate bound are said in the desktop editor's words; "Train This
// Problem" trains what loading the saved file trains; an address names a generated problem and
// Copy Link writes one. The new states pass the accessibility check, light and dark.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { downloadBytes, repoRoot } from './harness.mjs';
import { desktopGenerate, languages, examplesDir } from './desktop.mjs';
import { pageFixture, enterSettings, train, typed, sameBytes, saveReport, openFile, state, chooseExample } from './page.mjs';
import { readLinguist } from '../../tools/linguist.mjs';

const pages = pageFixture();
const { skip, opened } = pages;

// ------------------------------------------------------------ the desktop's files

// `mnemra-razu --generate` for the settings: the problem's bytes, and the prototypes' for
// exemplars.
async function desktopProblem(g) {
  const args = ['--generate', g.kind === 'overlap' ? `overlap:${g.overlap}` : g.kind, '--inputs', String(g.inputs)];
  if (!g.auto) args.push('--outputs', String(g.outputs));
  if (g.kind !== 'exemplars') args.push('--patterns', String(g.patterns));
  else args.push('--prototypes', String(g.prototypes), '--per-prototype', String(g.perPrototype), '--noise', String(g.noise));
  args.push('--seed', g.seed);
  if (g.auto) args.push('--auto');
  if (g.coding) args.push('--coding', g.coding);
  if (g.kind === 'exemplars') args.push('--prototypes-out', 'prototypes.net');
  const written = await desktopGenerate(args, g.kind === 'exemplars' ? ['problem.net', 'prototypes.net'] : ['problem.net']);
  return { problem: written['problem.net'], prototypes: written['prototypes.net'] ?? null };
}

// ------------------------------------------------------------ the page's editor

// The generator's boxes filled as the student fills them, in the page's language.
async function enterGenerator(page, g, language) {
  await editorReady(page);
  await page.check(`input[name="e-kind"][value="${g.kind}"]`);
  await page.fill('#e-inputs', String(g.inputs));
  await page.fill('#e-outputs', String(g.outputs ?? g.inputs));
  await page.fill('#e-patterns', String(g.patterns ?? 1));
  await page.fill('#e-seed', g.seed);
  if (g.overlap !== undefined) await page.fill('#e-overlap', typed(g.overlap, language));
  if (g.kind === 'exemplars') {
    await page.fill('#e-prototypes', String(g.prototypes));
    await page.fill('#e-per-prototype', String(g.perPrototype));
    await page.fill('#e-noise', typed(g.noise, language));
  }
  await page.setChecked('#e-auto', Boolean(g.auto));
  await page.check(`input[name="e-coding"][value="${g.coding ?? 'as-made'}"]`);
}

// The editor's first problem drawn: the boxes hold its sizes from then on.
const editorReady = (page) => page.waitForSelector('#e-grid:not([hidden])', { state: 'attached' });

// Save Problem: the editor's requests are answered in order, so the file is the problem after
// every click before it.
const saveProblem = (page) => downloadBytes(page, () => page.click('#e-save'));
const savePrototypes = (page) => downloadBytes(page, () => page.click('#e-save-prototypes'));

async function message(page) {
  return (await page.locator('#e-message').isHidden()) ? null : page.textContent('#e-message');
}

// Every kind, both codings beside the generator's own, desired output = input, seeds from 0 to
// the largest; from both sources and in two languages (the boxes read with the region's mark).
const generated = [
  { from: 'served', language: 'en', g: { kind: 'random', inputs: 8, outputs: 4, patterns: 6, seed: '5' } },
  { from: 'file', language: 'de', g: { kind: 'onehot', inputs: 6, outputs: 5, patterns: 5, seed: '1', coding: 'pm1' } },
  { from: 'served', language: 'de', g: { kind: 'hadamard', inputs: 8, outputs: 8, patterns: 8, seed: '0', auto: true } },
  { from: 'file', language: 'en', g: { kind: 'overlap', inputs: 20, outputs: 5, patterns: 7, seed: '18446744073709551615', overlap: 0.35, coding: '01' } },
  { from: 'served', language: 'en', g: { kind: 'exemplars', inputs: 16, outputs: 4, seed: '42', prototypes: 3, perPrototype: 4, noise: 0.15 } },
  { from: 'file', language: 'de', g: { kind: 'exemplars', inputs: 10, seed: '7', prototypes: 2, perPrototype: 5, noise: 0.3, auto: true, coding: '01' } },
];

test('a generated problem saved from the page is the file --generate writes, the prototypes too', { skip }, async (t) => {
  for (const c of generated) {
    const label = `${c.from}-${c.language}-${c.g.kind}-${c.g.seed}${c.g.coding ? `-${c.g.coding}` : ''}${c.g.auto ? '-auto' : ''}`;
    await t.test(label, async () => {
      const { context, page, problems } = await opened(c.from, c.language);
      await enterGenerator(page, c.g, c.language);
      await page.click('#e-generate');
      const got = await saveProblem(page);
      assert.equal(await message(page), null);
      assert.equal(got.name, 'problem.net');
      const want = await desktopProblem(c.g);
      await sameBytes(got.bytes, want.problem, `${label}-problem.net`);
      if (want.prototypes) {
        const protos = await savePrototypes(page);
        assert.equal(protos.name, 'prototypes.net');
        await sameBytes(protos.bytes, want.prototypes, `${label}-prototypes.net`);
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('a request the generator cannot make is refused in its words and changes nothing', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  const before = (await saveProblem(page)).bytes;
  await enterGenerator(page, { kind: 'hadamard', inputs: 6, outputs: 2, patterns: 2, seed: '1' }, 'en');
  await page.click('#e-generate');
  await page.waitForSelector('#e-message:not([hidden])');
  assert.match(await message(page), /power of two/);
  await page.fill('#e-seed', '-3');
  await page.click('#e-generate');
  await page.waitForFunction(() => document.getElementById('e-message').textContent.includes('seed'));
  assert.equal(await message(page), 'The seed must be a whole number from 0 to 18446744073709551615.');
  // The sentence on show follows the page into another language, and back.
  const de = readLinguist(readFileSync(path.join(repoRoot, 'translations/mnemra-razu_de.ts'), 'utf8')).contexts.ProblemEditor;
  await page.selectOption('#language', 'de');
  await page.waitForFunction((s) => document.getElementById('e-message').textContent === s, de['The seed must be a whole number from 0 to 18446744073709551615.']);
  await page.selectOption('#language', 'en');
  await page.waitForFunction(() => document.getElementById('e-message').textContent.startsWith('The seed must'));
  await sameBytes((await saveProblem(page)).bytes, before, 'refused-generator');
  // Nothing to save as prototypes before exemplars were made.
  await page.click('#e-save-prototypes');
  await page.waitForFunction(() => document.getElementById('e-message').textContent.includes('prototypes'));
  assert.equal(await message(page), 'There are no prototypes yet: choose Noisy Exemplars Of Prototypes and click Generate first.');
  await state(page, 'editor-refused', 'served-en');
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ the grid, undo and redo

const cell = (side, unit) => `#e-${side}-cells [data-unit="${unit}"]`;

async function typeInto(page, side, unit, text) {
  await page.focus(cell(side, unit));
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

test('edits of the grid with undo and redo (buttons and keys) give the problem they should', { skip }, async () => {
  const { context, page, problems } = await opened('file', 'de');
  await editorReady(page);
  await page.fill('#e-inputs', '3');
  await page.fill('#e-outputs', '2');
  await page.fill('#e-patterns', '2');
  await page.click('#e-apply');
  await page.waitForSelector(cell('output', 1));
  await page.click(cell('input', 0)); // 0 -> +1
  await page.click(cell('input', 0)); // +1 -> -1
  await typeInto(page, 'output', 1, '0,5'); // the German decimal mark
  await page.selectOption('#e-pattern', '1');
  await page.click(cell('input', 2)); // pattern 2: 0 -> +1
  await page.focus(cell('input', 0));
  await page.keyboard.press('Control+z'); // that click undone
  await page.keyboard.press('Control+y'); // and done again
  await page.click('#e-undo');
  await page.click('#e-undo'); // the 0.5 undone too
  await page.click('#e-redo'); // the 0.5 back
  assert.equal(
    (await saveProblem(page)).bytes.toString(),
    '2,0,3,2\n-1,0,0\n0,0,0\n0,0.5\n0,0\n',
  );
  await page.selectOption('#e-pattern', '1');
  await page.click(cell('input', 2)); // a new step: nothing left to redo
  await page.click('#e-add'); // a third pattern after the second, chosen
  await page.click('#e-up'); // and moved before it
  await page.focus(cell('input', 0));
  await page.keyboard.press('Control+Shift+z'); // nothing to redo: no change
  const moved = (await saveProblem(page)).bytes.toString();
  assert.equal(moved, '2,0,3,3\n-1,0,0\n0,0,0\n0,0,1\n0,0.5\n0,0\n0,0\n');
  await page.keyboard.press('Control+z'); // the move undone
  assert.equal((await saveProblem(page)).bytes.toString(), '2,0,3,3\n-1,0,0\n0,0,1\n0,0,0\n0,0.5\n0,0\n0,0\n');
  assert.equal(await page.isDisabled('#e-redo'), false);
  // A cell typed with no number is refused in the desktop's words, the problem kept.
  await typeInto(page, 'input', 1, '1-');
  await page.waitForSelector('#e-message:not([hidden])');
  const de = readLinguist(readFileSync(path.join(repoRoot, 'translations/mnemra-razu_de.ts'), 'utf8')).contexts.ProblemEditor;
  assert.equal(await message(page), de['"%1" is not a number.'].replace('%1', '1-'));
  assert.equal(await page.isDisabled('#e-pattern'), false);
  await state(page, 'editor-grid', 'file-de');
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ the rank and the rate bound

const tables = {
  de: readLinguist(readFileSync(path.join(repoRoot, 'translations/mnemra-razu_de.ts'), 'utf8')).contexts.ProblemEditor,
  fr: readLinguist(readFileSync(path.join(repoRoot, 'translations/mnemra-razu_fr.ts'), 'utf8')).contexts.ProblemEditor,
};
const said = (language, source) => (language === 'en' ? source : tables[language][source] || source);

// examples/dependent.net typed into the grid: the third input is the sum of the first two, the
// desired outputs are not; the largest input is (1, 1, 2), so B = 2 / 6.
test("a dependent problem's rank and rate bound are said in the desktop editor's words", { skip }, async (t) => {
  const dependent = readFileSync(path.join(examplesDir, 'dependent.net'));
  for (const [from, language, bound] of [['served', 'en', '0.333'], ['file', 'de', '0,333'], ['served', 'fr', '0,333']]) {
    await t.test(`${from}-${language}`, async () => {
      const { context, page, problems } = await opened(from, language);
      await editorReady(page);
      await page.fill('#e-inputs', '3');
      await page.fill('#e-outputs', '1');
      await page.fill('#e-patterns', '3');
      await page.click('#e-apply');
      const inputs = [[1, 0, 1], [0, 1, 1], [1, 1, 2]];
      const outputs = [1, 1, 0];
      for (let p = 0; p < 3; ++p) {
        await page.selectOption('#e-pattern', String(p));
        for (let u = 0; u < 3; ++u) if (inputs[p][u] !== 0) await typeInto(page, 'input', u, String(inputs[p][u]));
        if (outputs[p] !== 0) await typeInto(page, 'output', 0, String(outputs[p]));
      }
      await sameBytes((await saveProblem(page)).bytes, dependent, `${from}-${language}-dependent.net`);
      const verdict = said(language, 'The inputs are linearly dependent (rank R < P): no linear memory recalls every pattern exactly; expect the SSE to stop above zero.');
      await page.waitForFunction((v) => document.getElementById('e-verdict').textContent === v, verdict);
      assert.equal(await page.textContent('#e-rank'), said(language, 'Rank R = %1 of P = %2 patterns.').replace('%1', '2').replace('%2', '3'));
      const rate = [
        said(language, 'For the Delta rule, rates above B = 2 / max ||x||^2 overshoot on the pattern with the largest input.'),
        said(language, ' Here B = %1.').replace('%1', bound),
        ' ',
        said(language, "That is one pattern's bound: over an epoch the steps add up, and a rate near B can leave the SSE high; B / 4 is safe."),
      ].join('');
      assert.equal(await page.textContent('#e-rate'), rate);
      // The Gram matrix [[2, 1, 3], [1, 2, 3], [3, 3, 6]] has the eigenvalues 9 (along (1, 1, 2)),
      // 1 (along (1, -1, 0)) and 0: whole-epoch updates overshoot above 2 / 9.
      const decimal = (text) => (language === 'en' ? text : text.replace('.', ','));
      const spectrum = said(language, 'Eigenvalues of X^T X: the largest is %1, the smallest non-zero %2, their ratio (the condition number) %3. The Delta rule overshoots pattern by pattern above B = %4, with whole-epoch updates above 2 / lambda_max = %5.')
        .replace('%1', '9').replace('%2', '1').replace('%3', '9').replace('%4', bound).replace('%5', decimal('0.222'));
      assert.equal(await page.textContent('#e-spectrum'), spectrum);
      // The map's readout: patterns 1 and 3 have the cosine 3 / (sqrt 2 sqrt 6) = 0.866.
      await page.focus('#e-cosines');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowRight');
      const G = (s) => (language === 'en' ? s : readLinguist(readFileSync(path.join(repoRoot, `translations/mnemra-razu_${language}.ts`), 'utf8')).contexts['editor::CosineMap'][s]);
      assert.equal(await page.textContent('#e-cosine-readout'), G('Patterns %1 and %2: cosine %3').replace('%1', '1').replace('%2', '3').replace('%3', typed('0.866', language)));
      await state(page, 'editor-dependent', `${from}-${language}`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

test('"Edit This Problem..." takes the problem the training loaded, and trains it under its name', { skip }, async () => {
  const { context, page, problems } = await opened('file', 'en');
  assert.equal(await page.isDisabled('#e-edit-loaded'), true);
  await chooseExample(page, 'digits.net');
  await page.click('#e-edit-loaded');
  const digits = readFileSync(path.join(examplesDir, 'digits.net'));
  const saved = await saveProblem(page);
  assert.equal(saved.name, 'digits.net');
  await sameBytes(saved.bytes, digits, 'edit-loaded-digits.net');
  assert.equal(await page.inputValue('#e-patterns'), '7');
  assert.equal(await page.isDisabled('#e-undo'), true, 'a problem opened has no undo steps');
  // The 6 x 5 digits are drawn 5 cells wide, as on the desktop.
  assert.equal(await page.$eval('#e-input-cells', (e) => getComputedStyle(e).gridTemplateColumns.split(' ').length), 5);
  await page.click(cell('input', 0));
  await page.click('#e-train');
  await page.waitForFunction(() => document.activeElement?.id === 'start');
  assert.equal(await page.textContent('#info-file'), 'digits.net');
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ trained at once

test('"Train This Problem" trains what loading the saved file trains', { skip }, async () => {
  const { context, page, problems } = await opened('served', 'en');
  const g = { kind: 'random', inputs: 8, outputs: 4, patterns: 6, seed: '11' };
  await enterGenerator(page, g, 'en');
  await page.click('#e-generate');
  const saved = await saveProblem(page);
  await page.click('#e-train');
  await page.waitForFunction(() => document.getElementById('info-file').textContent === 'problem.net');
  assert.deepEqual(
    await page.evaluate(() => ['info-outputs', 'info-inputs', 'info-patterns'].map((id) => document.getElementById(id).textContent)),
    ['4', '8', '6'],
  );
  const settings = { rule: 'delta', rate: 0.05, maxEpochs: 30, print: 5, sections: 'all' };
  await enterSettings(page, settings, 'en');
  await train(page);
  const atOnce = await saveReport(page);
  // The same problem from its file, trained alike.
  await openFile(page, 'problem.net', saved.bytes.toString());
  // Loaded: the run's status lines are cleared for the new problem.
  await page.waitForFunction(() => document.getElementById('status-epochs').textContent === '');
  await train(page);
  const fromFile = await saveReport(page);
  await sameBytes(atOnce.bytes, fromFile.bytes, 'train-at-once-report');
  assert.deepEqual(problems, []);
  await context.close();
});

// ------------------------------------------------------------ the address

test('an address opens the generated problem it names, ignores a broken generator, and Copy Link writes one', { skip }, async (t) => {
  const g = { kind: 'overlap', inputs: 12, outputs: 3, patterns: 5, seed: '9', overlap: 0.5, coding: 'pm1' };
  const hash = '#generator=overlap&generator-seed=9&generator-inputs=12&generator-outputs=3&generator-patterns=5&generator-overlap=0.5&generator-coding=pm1&rule=delta&rate=0.1&view=training';
  for (const from of ['served', 'file']) {
    await t.test(from, async () => {
      const { context, page, problems } = await opened(from, 'fr', { hash });
      assert.equal(await page.textContent('#info-file'), 'problem.net');
      assert.equal(await page.isHidden('#link-ignored'), true, await page.textContent('#link-ignored'));
      assert.equal(await page.isChecked('input[name="e-kind"][value="overlap"]'), true);
      await sameBytes((await saveProblem(page)).bytes, (await desktopProblem(g)).problem, `${from}-link-overlap.net`);
      // Copy Link writes the generator again, not an example.
      await page.click('#copy-link');
      await page.waitForFunction(() => window.location.hash.includes('generator='));
      const written = await page.evaluate(() => window.location.hash);
      for (const part of hash.slice(1).split('&').filter((p) => p.startsWith('generator'))) assert.ok(written.includes(part), `${part} in ${written}`);
      assert.ok(!written.includes('example='), written);
      // Edited, the problem is no longer the generator's: the link leaves it out.
      await page.click(cell('input', 0));
      await page.click('#e-train');
      // Handed over when the training's start has the focus.
      await page.waitForFunction(() => document.activeElement?.id === 'start');
      await page.click('#copy-link');
      await page.waitForFunction(() => !window.location.hash.includes('generator='));
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
  await t.test('broken generators are named as ignored', async () => {
    const broken = '#example=xor.net&generator=hadamard&generator-inputs=6&generator-outputs=2&generator-patterns=2&generator-seed=4';
    const { context, page, problems } = await opened('served', 'en', { hash: broken });
    await page.waitForSelector('#link-ignored:not([hidden])');
    assert.equal(
      await page.textContent('#link-ignored'),
      'Part of the address was ignored: generator=hadamard, generator-seed=4, generator-inputs=6, generator-outputs=2, generator-patterns=2.',
    );
    // The example the address also named stays loaded.
    assert.equal(await page.textContent('#info-file'), 'xor.net');
    await state(page, 'editor-link-ignored', 'served-en');
    await context.close();
    const alone = await opened('file', 'de', { hash: '#generator-seed=5&generator-inputs=3' });
    await alone.page.waitForSelector('#link-ignored:not([hidden])');
    assert.match(await alone.page.textContent('#link-ignored'), /generator-seed=5, generator-inputs=3/);
    assert.deepEqual([...problems, ...alone.problems], []);
    await alone.context.close();
  });
});

// ------------------------------------------------------------ how it looks

test('the editor after exemplars, in three languages, light and dark', { skip }, async (t) => {
  for (const language of Object.keys({ ...languages, fr: true }))
    for (const scheme of ['light', 'dark'])
      await t.test(`${language}-${scheme}`, async () => {
        const { context, page, problems } = await opened('served', language, { scheme });
        await enterGenerator(page, { kind: 'exemplars', inputs: 12, outputs: 4, seed: '3', prototypes: 3, perPrototype: 3, noise: 0.2 }, language);
        await page.click('#e-generate');
        await saveProblem(page);
        await page.locator('#editor').scrollIntoViewIfNeeded();
        await state(page, `editor-exemplars-${scheme}`, `served-${language}`);
        assert.deepEqual(problems, []);
        await context.close();
      });
});
