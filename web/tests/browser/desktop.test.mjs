// The desktop program's expected bytes are only worth comparing with if its clock, language and
// formats are the ones the page is given.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { desktopOutputs, desktopLoadError, badFiles } from './desktop.mjs';

const settings = { rule: 'delta', rate: 0.2, maxEpochs: 30, print: 10 };

test('the desktop report carries the pinned date and time in each language', async () => {
  const english = (await desktopOutputs('xor.net', settings, 'en')).report.toString('utf8');
  assert.match(english, /\r\r\nDate Of Analysis: 3\/4\/26\r\r\nTime Of Analysis: 3:06:07 PM\r\r\n/);
  assert.match(english, /Learning rate: 0\.2\r/);
  const german = (await desktopOutputs('xor.net', settings, 'de')).report.toString('utf8');
  assert.match(german, /\r\r\nDatum der Auswertung: 04\.03\.26\r\r\nUhrzeit der Auswertung: 15:06:07\r\r\n/);
  assert.match(german, /Lernrate: 0,2\r/);
});

test('the SSE CSV is the same in every language', async () => {
  const english = (await desktopOutputs('correlated.net', settings, 'en')).sseCsv;
  const german = (await desktopOutputs('correlated.net', settings, 'de')).sseCsv;
  assert.match(english.toString('latin1'), /^epoch,sse\n0,/);
  assert.deepEqual(german, english);
});

test('each refused file of the loader table gets its sentence, in English as the table has it', async () => {
  for (const c of badFiles()) {
    assert.equal(await desktopLoadError('bad.net', c.content, 'en'), `The training file "bad.net" ${c.english}`);
  }
  const german = await desktopLoadError('bad.net', '2,0,3,2\n1,0,1\n0,x1,1\n1,0,0,1', 'de');
  assert.equal(
    german,
    'Die Trainingsdatei "bad.net" konnte nicht geladen werden: Eingabewert 2 von Muster 2 (Zeile 3, Spalte 3) ist keine Zahl: "x1".',
  );
});
