// The engine's values said in the student's language from the program's tables: the probe's text
// block, a failed run's error report. (The engine words a refused file: web/engine/tests/.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';
import { programTables } from './tables.mjs';

// One bundle, so that the wording and the language share one i18n module.
const { i18n, wording, numbers } = await loadTs('testing/wording-bundle.ts');
i18n.setTables(programTables());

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

test('a request the engine could not answer is said: its error report, else the page\'s sentence with the reason', () => {
  i18n.setLanguage('en');
  assert.equal(
    wording.requestFailureText({ failure: { number: 7, description: 'Out of memory' } }),
    wording.errorReportText({ number: 7, description: 'Out of memory' }),
  );
  assert.equal(wording.requestFailureText(new Error('The Web Worker stopped.')), "The page's engine could not answer: The Web Worker stopped.");
  i18n.setLanguage('de');
  assert.equal(wording.requestFailureText(new Error('x')), 'Der Rechenkern der Seite konnte nicht antworten: x');
  i18n.setLanguage('fr');
  assert.equal(wording.requestFailureText('x'), "Le moteur de calcul de la page n'a pas pu répondre\u00a0: x");
  i18n.setLanguage('en');
});

test('a failure is said by its number, whatever English its description carries', () => {
  i18n.setLanguage('de');
  assert.equal(wording.failureWords({ number: 6, kind: 'overflow', description: 'Overflow' }), 'Überlauf');
  assert.equal(wording.failureWords({ number: 5, kind: 'invalid-call', description: 'Missing rate' }), 'Unzulässiger Prozeduraufruf');
  const report = wording.errorReportText({ number: 9, description: 'Subscript out of range (pattern 7)' }).split('\n');
  assert.equal(report[4], 'Index außerhalb des gültigen Bereichs');
  i18n.setLanguage('fr');
  assert.equal(wording.failureWords({ number: 13, description: 'Type mismatch' }), 'Incompatibilité de type');
  i18n.setLanguage('en');
  assert.equal(wording.failureWords({ number: 6, description: 'Überlauf' }), 'Overflow');
});

test('the probe writes every digit of a response far beyond 1e21, as the desktop does', () => {
  i18n.setLanguage('en');
  const answer = { input: [1], response: [1e308, -2.11272281959783e61], desired: [0, 0], error: [-1e308, 2.11272281959783e61] };
  const lines = wording.probeBlock('1', answer, numbers.MARKS.en).split('\r\n');
  const [, big, negative] = lines[2].split('\t');
  assert.equal(big, `+${BigInt(1e308)}.00`);
  assert.equal(negative, '-21127228195978300608945145404142268379236374168099146554146816.00');
  assert.ok(!lines.join('').includes('undefined'));
});
