// The translation tables as the page reads them from the program's .ts files, and tr() as Qt's
// translate behaves: %1... arguments, numerus forms, English when a text has no translation.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PAGE_CONTEXTS, readLinguist } from '../tools/linguist.mjs';
import { readdirSync } from 'node:fs';
import { loadTs } from './load-ts.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

const FIXTURE = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Demo</name>
    <message>
        <source>Save &amp; close &lt;now&gt;</source>
        <translation>Enregistrer &amp; fermer &lt;maintenant&gt;</translation>
    </message>
    <message>
        <source>First line.<byte value="xd"/>Second line.</source>
        <comment>a message box</comment>
        <translation>Première ligne.<byte value="xd"/>Seconde ligne.</translation>
    </message>
    <message>
        <source>Not yet done</source>
        <translation type="unfinished">Pas encore</translation>
    </message>
    <message>
        <source>Gone from the code</source>
        <translation type="vanished">Disparu</translation>
    </message>
    <message>
        <source>Empty one</source>
        <translation></translation>
    </message>
    <message>
        <source>Self-closing</source>
        <translation type="unfinished"/>
    </message>
    <message numerus="yes">
        <source>%n kept runs were dropped from %1.</source>
        <translation>
            <numerusform>%n essai gardé a été abandonné de %1.</numerusform>
            <numerusform>%n essais gardés ont été abandonnés de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern %1 of %2: %3</source>
        <translation>Motif %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Pattern %1 of %2: %3</source>
        <translation>Modèle %2/%1 (%3)</translation>
    </message>
</context>
</TS>
`;

test('the converter keeps finished entries, decodes markup, and leaves out what lrelease leaves out', () => {
  const { language, contexts } = readLinguist(FIXTURE);
  assert.equal(language, 'fr');
  assert.deepEqual(Object.keys(contexts.Demo).sort(), [
    '%n kept runs were dropped from %1.',
    'First line.\rSecond line.',
    'Pattern %1 of %2: %3',
    'Save & close <now>',
  ]);
  assert.equal(contexts.Demo['Save & close <now>'], 'Enregistrer & fermer <maintenant>');
  assert.equal(contexts.Demo['First line.\rSecond line.'], 'Première ligne.\rSeconde ligne.');
  assert.deepEqual(contexts.Demo['%n kept runs were dropped from %1.'], [
    '%n essai gardé a été abandonné de %1.',
    '%n essais gardés ont été abandonnés de %1.',
  ]);
  assert.equal(contexts.Other['Pattern %1 of %2: %3'], 'Modèle %2/%1 (%3)');
  assert.throws(() => readLinguist('<html></html>'), /not a Qt Linguist file/);
});

test("the program's own tables read whole: every context, the report's phrases, the refusals", () => {
  for (const [language, start, refusal, report] of [
    ['de', 'Trainieren', 'Die Lernrate darf nicht negativ sein', 'Ergebnisse des Trainings mit Datei: '],
    ['fr', null, null, null],
  ]) {
    const { contexts } = readLinguist(readFileSync(join(root, 'translations', `mnemra-razu_${language}.ts`), 'utf8'));
    for (const context of ['DistMem', 'Report', 'Shell', 'ProbeNetwork', 'PlotSSEdata', 'ExamineWeights', 'SaveResults'])
      assert.ok(Object.keys(contexts[context] ?? {}).length > 0, `${language}: ${context} has texts`);
    // Every finished message is taken: the files hold no unfinished ones (translations_test).
    const raw = readFileSync(join(root, 'translations', `mnemra-razu_${language}.ts`), 'utf8');
    const messages = (raw.match(/<message[ >]/g) ?? []).length;
    const taken = Object.values(contexts).reduce((n, t) => n + Object.keys(t).length, 0);
    assert.equal(taken, messages, `${language}: every message taken`);
    if (start) {
      assert.equal(contexts.DistMem['Start Training'], start);
      assert.equal(contexts.DistMem['Learning rate cannot be negative'], refusal);
      assert.equal(contexts.Report['Results Of Training With File: '], report);
    }
    assert.ok(contexts.ProbeNetwork['Response (A):\t'].endsWith('\t'), 'a tab in a source and its translation stays');
  }
});

test('tr fills %1... in one pass, falls back to English, and counts with %n', async () => {
  const i18n = await loadTs('i18n.ts');
  const { contexts } = readLinguist(FIXTURE);
  i18n.setTables({ fr: contexts, de: { Demo: { 'Pattern %1 of %2: %3': 'Muster %1 von %2: %3' } } });

  const cases = [
    // language, context, source, args, expected
    ['en', 'Demo', 'Pattern %1 of %2: %3', [4, 7, 'ok'], 'Pattern 4 of 7: ok'],
    ['fr', 'Demo', 'Pattern %1 of %2: %3', [4, 7, 'ok'], 'Motif 4 sur 7 : ok'],
    ['fr', 'Other', 'Pattern %1 of %2: %3', [4, 7, 'ok'], 'Modèle 7/4 (ok)'],
    ['de', 'Demo', 'Pattern %1 of %2: %3', [4, 7, 'ok'], 'Muster 4 von 7: ok'],
    // an argument that holds a placeholder is not filled again
    ['de', 'Demo', 'Pattern %1 of %2: %3', ['%2', '%3', '%1'], 'Muster %2 von %3: %1'],
    // no translation in the language, or one left unfinished: the English source
    ['de', 'Demo', 'Save & close <now>', [], 'Save & close <now>'],
    ['fr', 'Demo', 'Not yet done', [], 'Not yet done'],
    ['fr', 'Demo', 'Gone from the code', [], 'Gone from the code'],
    ['fr', 'Nowhere', 'Save & close <now>', [], 'Save & close <now>'],
    // a placeholder with no argument stays as it is
    ['en', 'Demo', 'Pattern %1 of %2: %3', ['x'], 'Pattern x of %2: %3'],
  ];
  for (const [language, context, source, args, expected] of cases) {
    i18n.setLanguage(language);
    assert.equal(i18n.tr(context, source, ...args), expected, `${language} ${context} "${source}"`);
  }

  const counted = '%n kept runs were dropped from %1.';
  for (const [language, n, expected] of [
    ['fr', 0, '0 essai gardé a été abandonné de a.net.'],
    ['fr', 1, '1 essai gardé a été abandonné de a.net.'],
    ['fr', 2, '2 essais gardés ont été abandonnés de a.net.'],
    ['en', 1, '1 kept runs were dropped from a.net.'],
    ['de', 3, '3 kept runs were dropped from a.net.'],
  ]) {
    i18n.setLanguage(language);
    assert.equal(i18n.trn('Demo', counted, n, 'a.net'), expected, `${language} n=${n}`);
  }
  assert.equal(i18n.numerusForm('de', 1), 0);
  assert.equal(i18n.numerusForm('de', 0), 1);
  assert.equal(i18n.numerusForm('fr', 0), 0);
});

test("the language is the first of the browser's the program speaks", async () => {
  const { preferredLanguage } = await loadTs('i18n.ts');
  for (const [browser, expected] of [
    [['de-AT', 'en-US'], 'de'],
    [['fr-CA'], 'fr'],
    [['it-IT', 'fr-FR', 'de'], 'fr'],
    [['pt-BR', 'ja'], 'en'],
    [[], 'en'],
    [['EN-gb', 'de'], 'en'],
    [['de_CH'], 'de'],
  ])
    assert.equal(preferredLanguage(browser), expected, browser.join(','));
});

test('every text the page says is looked up in a context the build embeds, and each is in the tables', () => {
  const web = join(root, 'web');
  const files = [
    ...readdirSync(join(web, 'src')).filter((f) => f.endsWith('.ts')).map((f) => join(web, 'src', f)),
    join(web, 'page', 'index.html'),
  ];
  const { contexts: de } = readLinguist(readFileSync(join(root, 'translations', 'mnemra-razu_de.ts'), 'utf8'));
  const used = [];
  for (const file of files) {
    const text = readFileSync(file, 'utf8');
    // tr('Context', 'source' ...) and the page's data-tr="Context|source" attributes
    for (const m of text.matchAll(/\btrn?\(\s*'([^']+)',\s*'((?:[^'\\]|\\.)*)'/g)) used.push([m[1], m[2].replace(/\\t/g, '\t').replace(/\\'/g, "'")]);
    for (const m of text.matchAll(/data-tr(?:-label)?="([^|"]+)\|([^"]*)"/g)) used.push([m[1], m[2].replace(/&amp;/g, '&')]);
    // the short helpers a function words its texts with: const D = (text...) => tr('DistMem', text...)
    for (const helper of text.matchAll(/const ([A-Z]) = \([^)]*\)(?:: string)? => tr\('([^']+)', text/g))
      for (const m of text.matchAll(new RegExp(`\\b${helper[1]}\\(\\s*'((?:[^'\\\\]|\\\\.)*)'`, 'g')))
        used.push([helper[2], m[1].replace(/\\t/g, '\t').replace(/\\'/g, "'")]);
  }
  assert.ok(used.length > 120, `found ${used.length} texts`);
  for (const [context, source] of used) {
    assert.ok(PAGE_CONTEXTS.includes(context), `${context} is embedded`);
    assert.ok(typeof de[context]?.[source] === 'string', `${context}: "${source}" has German`);
  }
});
