// Numbers read from the settings boxes and written on the page as the desktop program reads and
// writes them for the region of each language. The readings follow what Qt's QLocale::toDouble
// gave on this machine for en_US, de_DE and fr_FR, with the program's own rules on top (thousands
// must be well grouped; a plain number with a point is read in every language; "inf" and "nan"
// are no numbers; a number beyond a double is an infinity, which the engine calls an overflow).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadTs } from './load-ts.mjs';

const n = await loadTs('numbers.ts');
const golden = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'text', 'tests', 'data', 'number_texts.tsv');
const boxReadings = join(dirname(golden), 'box_readings.tsv');
const NNBSP = '\u202f';

// The table the engine's reader and the desktop's boxes are held to in C++ (the desktop's through
// Qt's locale): the page reads every row as the desktop does.
test('a box is read as the desktop reads it in each region, row by row of the shared table', () => {
  const unescape = (field) => field.replace(/\\u([0-9a-fA-F]{4})|\\t/g, (m, hex) => (hex ? String.fromCharCode(parseInt(hex, 16)) : '\t'));
  const valueOf = (field) => (field === '-' ? null : ({ inf: Infinity, '-inf': -Infinity })[field] ?? Number(field));
  let languages = [];
  let rows = 0;
  const wrong = [];
  for (const line of readFileSync(boxReadings, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const fields = line.split('\t');
    if (fields[0] === 'marks') {
      const [, lang, decimal, group] = fields;
      assert.equal(n.MARKS[lang].decimal, unescape(decimal), `${lang}'s decimal point`);
      assert.equal(n.MARKS[lang].group, unescape(group), `${lang}'s thousands separator`);
      languages.push(lang);
    } else {
      assert.equal(fields[0], 'read', line);
      assert.equal(fields.length, 2 + languages.length, line);
      const text = unescape(fields[1]);
      languages.forEach((lang, k) => {
        const got = n.readNumber(text, lang);
        const expected = valueOf(fields[2 + k]);
        if (!Object.is(got, expected)) wrong.push(`${lang} "${fields[1]}": ${got}, not ${expected}`);
      });
      ++rows;
    }
  }
  assert.deepEqual(languages, ['en', 'de', 'fr']);
  assert.ok(rows > 50, `the table's rows were read (${rows})`);
  assert.deepEqual(wrong, []);
});

test('a box reading tells an empty box from one holding no number', () => {
  assert.deepEqual(n.readBox('', 'de'), { number: null, blank: true });
  assert.deepEqual(n.readBox('  ', 'de'), { number: null, blank: false });
  assert.deepEqual(n.readBox('x', 'en'), { number: null, blank: false });
  assert.deepEqual(n.readBox('0,05', 'fr'), { number: 0.05, blank: false });
});

test("the designed number forms in each region's marks", () => {
  const en = n.MARKS.en;
  const de = n.MARKS.de;
  const fr = n.MARKS.fr;
  const cases = [
    // form, value, marks, text
    [n.signedTwoDecimal, 0.5, en, '+.50'],
    [n.signedTwoDecimal, 0, en, '+.00'],
    [n.signedTwoDecimal, -0.25, en, '-.25'],
    [n.signedTwoDecimal, 3, en, '+3.00'],
    [n.signedTwoDecimal, -12.5, en, '-12.50'],
    [n.signedTwoDecimal, 1234.5, en, '+1234.50'],
    [n.signedTwoDecimal, -0.001, en, '+.00'],
    [n.signedTwoDecimal, 0.125, en, '+.13'],
    [n.signedTwoDecimal, -0.125, de, '-,13'],
    [n.standardNumber, 0.5, en, '0.50'],
    [n.standardNumber, -3, en, '-3.00'],
    [n.standardNumber, 1500, en, '1,500.00'],
    [n.standardNumber, 1500, de, '1.500,00'],
    [n.standardNumber, 1234567.891, fr, `1${NNBSP}234${NNBSP}567,89`],
    [n.standardNumber, -0.004, en, '0.00'],
    [n.scientificNumber, 0.012345, en, '1.23E-02'],
    [n.scientificNumber, -0.5, en, '-5.00E-01'],
    [n.scientificNumber, 0, en, '0.00E+00'],
    [n.scientificNumber, 125.6, de, '1,26E+02'],
    [n.scientificNumber, 9.999e120, en, '1.00E+121'],
    [n.generalNumber, 0.1, en, '0.1'],
    [n.generalNumber, 0.05, de, '0,05'],
    [n.generalNumber, 2.5, en, '2.5'],
    [n.generalNumber, 12, en, '12'],
    [n.generalNumber, 1e20, en, '1E+20'],
    [n.generalNumber, 0.1 + 0.2, en, '0.3'],
    [n.generalNumber, 0.00001, en, '1E-05'],
    [n.generalNumber, 0.0001, de, '0,0001'],
    [n.generalNumber, -123456789012345, en, '-123456789012345'],
    [n.generalNumber, 1234567890123456, en, '1.23456789012346E+15'],
    [n.generalNumber, 250, en, '250'],
    [n.generalNumber, 1 / 3, de, '0,333333333333333'],
    [n.sixDigits, 0.909297426825682, en, '0.909297'],
    [n.sixDigits, -1234.5678, de, '-1.234,57'],
    [n.sixDigits, 0.0000123456, en, '1.23456E-05'],
    [n.sixDigits, 1234567, en, '1.23457E+06'],
    [n.sixDigits, 0.5, fr, '0,5'],
    [n.plainInteger, 250, de, '250'],
    [n.signedTwoDecimal, Infinity, en, 'inf'],
    [n.standardNumber, NaN, en, 'nan'],
  ];
  for (const [form, value, marks, expected] of cases) assert.equal(form(value, marks), expected, `${form.name}(${value})`);
  assert.equal(n.fixedNumber(0.1, 2, de), '0,10');
});

// The table the engine's C++ tests read too: the page writes every row as the desktop does, the
// ties at the 15th digit, the values far beyond 1e21, the infinities, not-a-number and minus zero
// included.
test('every number text of the golden table, through the engine module the page writes with', () => {
  const forms = {
    general: n.generalNumber,
    standard: n.standardNumber,
    scientific: n.scientificNumber,
    signed: n.signedTwoDecimal,
    six: n.sixDigits,
    fixed4: (value, marks) => n.fixedNumber(value, 4, marks),
    readable: n.readableNumber,
  };
  const valueOf = (text) => ({ inf: Infinity, '-inf': -Infinity, nan: NaN })[text] ?? Number(text);
  let rows = 0;
  const wrong = [];
  for (const line of readFileSync(golden, 'utf8').split('\n')) {
    const fields = line.split('\t');
    if (fields[0] === 'marks') {
      const [, lang, decimal, group] = fields;
      assert.equal(n.MARKS[lang].decimal, decimal, `${lang}'s decimal point`);
      assert.equal(n.MARKS[lang].group, group, `${lang}'s thousands separator`);
    } else if (fields[0] === 'text') {
      const [, form, lang, value, expected] = fields;
      assert.ok(forms[form], `a form the page writes: ${form}`);
      const written = forms[form](valueOf(value), n.MARKS[lang]);
      if (written !== expected) wrong.push(`${form} ${lang} ${value}: ${written}, not ${expected}`);
      ++rows;
    }
  }
  assert.ok(rows > 600, `the table's rows were read (${rows})`);
  assert.deepEqual(wrong, []);
});

test('the date and time of the analysis as Qt writes them for each region', () => {
  const morning = new Date(2026, 2, 7, 9, 5, 3);
  const evening = new Date(2026, 11, 31, 21, 45, 0);
  const midnight = new Date(2026, 0, 1, 0, 0, 9);
  assert.equal(n.reportDate(morning, 'en'), '3/7/26');
  assert.equal(n.reportDate(morning, 'de'), '07.03.26');
  assert.equal(n.reportDate(morning, 'fr'), '07/03/2026');
  assert.equal(n.reportDate(evening, 'en'), '12/31/26');
  assert.equal(n.reportTime(morning, 'en'), '9:05:03 AM');
  assert.equal(n.reportTime(evening, 'en'), '9:45:00 PM');
  assert.equal(n.reportTime(midnight, 'en'), '12:00:09 AM');
  assert.equal(n.reportTime(morning, 'de'), '09:05:03');
  assert.equal(n.reportTime(evening, 'fr'), '21:45:00');
  assert.equal(n.reportTime(new Date(2026, 0, 1, 12, 0, 0), 'en'), '12:00:00 PM');
  assert.equal(n.reportDate(new Date(2000, 0, 9), 'de'), '09.01.00');
});

test('a count is written in bare digits by the engine, whatever the region', () => {
  assert.equal(n.plainInteger(7), '7');
  assert.equal(n.plainInteger(-250), '-250');
  assert.equal(n.plainInteger(12345678), '12345678');
  assert.equal(n.plainInteger(2.9), '2');
});
