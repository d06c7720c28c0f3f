// The engine's values said in the student's language from the program's tables: the loader's
// sentence rebuilt from its parts, the probe's text block, a failed run's error report.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readLinguist } from '../tools/linguist.mjs';
import { loadTs } from './load-ts.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const table = (language) => readLinguist(readFileSync(join(root, 'translations', `mnemra-razu_${language}.ts`), 'utf8')).contexts;
// One bundle, so that the wording and the language share one i18n module.
const { i18n, wording, numbers } = await loadTs('testing/wording-bundle.ts');
i18n.setTables({ de: table('de'), fr: table('fr') });

const error = (english) => ({ kind: 'any', line: 0, numbers: [], names: [], english });

test("the loader's sentence in each language, the file's name and the values as the file holds them", () => {
  const cases = [
    [
      'The training file "bad.net" could not be loaded: input value 3 of pattern 2 (line 4, column 7) is not a number: x1.',
      'de',
      'Die Trainingsdatei "bad.net" konnte nicht geladen werden: Eingabewert 3 von Muster 2 (Zeile 4, Spalte 7) ist keine Zahl: x1.',
    ],
    [
      'The training file "short.net" could not be loaded: the number of patterns (line 1, column 5) is missing: the file ends after 3 of the 4 header values.',
      'de',
      'Die Trainingsdatei "short.net" konnte nicht geladen werden: die Anzahl der Muster (Zeile 1, Spalte 5) fehlt: Die Datei endet nach 3 von 4 Werten des Dateikopfs.',
    ],
    [
      'The training file "a.net" could not be loaded: it is too large for the memory.',
      'de',
      'Die Trainingsdatei "a.net" konnte nicht geladen werden: sie ist zu groß für den Arbeitsspeicher.',
    ],
    // a system's reason stays in its words inside the translated frame
    [
      'The training file "gone.net" could not be opened: No such file or directory.',
      'de',
      'Die Trainingsdatei "gone.net" konnte nicht geöffnet werden: No such file or directory.',
    ],
    // a file name holding the frame's own words
    [
      'The training file "x" could not be loaded: y.net" could not be loaded: it is too large for the memory.',
      'en',
      'The training file "x" could not be loaded: y.net" could not be loaded: it is too large for the memory.',
    ],
    // a sentence of another shape is said as the loader wrote it
    ['Something else went wrong.', 'de', 'Something else went wrong.'],
  ];
  for (const [english, language, expected] of cases) {
    i18n.setLanguage(language);
    assert.equal(wording.loadErrorText(error(english)), expected);
  }
  i18n.setLanguage('fr');
  const fr = wording.loadErrorText(error('The training file "b.net" could not be loaded: desired output 2 of pattern 5 (line 9, column 1) is too large for a whole number.'));
  assert.ok(fr.includes('b.net') && fr.includes('(') && !fr.includes('could not'), fr);
});

test('the probe writes its six lines with the signed two-decimal numbers, the newest block alone', () => {
  const answer = { input: [1, 0, -0.5], response: [0.125, -0.004], desired: [1, 0], error: [0.875, 0.004] };
  i18n.setLanguage('en');
  assert.equal(
    wording.probeBlock('02', answer, numbers.MARKS.en),
    'Pattern: 02\t+1.00\t+.00\t-.50\t\r\n' +
      '---------------\r\n' +
      'Response (A):\t+.13\t+.00\t\r\n' +
      'Desired  (D):\t+1.00\t+.00\t\r\n' +
      'Error  (D-A):\t+.88\t+.00\t\r\n' +
      '=============================================\r\n',
  );
  i18n.setLanguage('de');
  const de = wording.probeBlock('1', answer, numbers.MARKS.de).split('\r\n');
  assert.equal(de[0], 'Muster: 1\t+1,00\t+,00\t-,50\t');
  assert.equal(de[2], 'Antwort  (A):\t+,13\t+,00\t');
});

test("a failed run's error report, and the one for want of memory", () => {
  i18n.setLanguage('de');
  const overflow = wording.errorReportText({ number: 6, description: 'Overflow' }).split('\n');
  assert.equal(overflow.length, 5);
  assert.equal(overflow[0], 'Diese Version des Programms ist auf einen Fehler gestoßen.');
  assert.equal(overflow[4].trim(), 'Überlauf');
  i18n.setLanguage('en');
  assert.equal(wording.errorReportText({ number: 7, description: 'Out of memory' }), 'Out of memory error: \nPlease try closing some applications and retrying.');
});
