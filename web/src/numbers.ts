// Numbers as the student's region writes and reads them. The marks are those the desktop program
// takes from Qt's locale for the region of each language (checked against QLocale for en_US,
// de_DE and fr_FR): the report gets them, and the boxes are read with them.

import { engineTexts } from 'mnemra:texts';
import type { BoxReading, NumberMarks } from './engine/api';
import type { Language } from './i18n';

export const MARKS: Record<Language, NumberMarks> = {
  en: { decimal: '.', group: ',', minus: '-', exponential: 'E' },
  de: { decimal: ',', group: '.', minus: '-', exponential: 'E' },
  fr: { decimal: ',', group: '\u202f', minus: '-', exponential: 'E' },
};

// Separators a reader of the region accepts between groups of thousands: Qt's French reader takes
// a plain blank for the narrow no-break space it writes (and not the wide no-break space).
const GROUP_READ: Record<Language, string[]> = {
  en: [','],
  de: ['.'],
  fr: ['\u202f', ' '],
};

function escape(s: string): string {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// The integer part's groups must sit where thousands would put them: a first group of one to
// three digits not beginning with 0, then groups of three. "0.002" is then no German thousand.
function wellGrouped(integer: string, groups: string[]): boolean {
  const parts = integer.split(new RegExp(groups.map(escape).join('|')));
  if (parts.length === 1) return true;
  const [first, ...rest] = parts;
  if (first.length === 0 || first.length > 3 || first[0] === '0') return false;
  return rest.every((p) => p.length === 3);
}

// One reading of trimmed text with a decimal mark and group separators: a number (an infinity
// when beyond a double's range), or null when the text is no number written that way.
function readWith(text: string, decimal: string, groups: string[]): number | null {
  const g = groups.length > 0 ? `|${groups.map(escape).join('|')}` : '';
  const shape = new RegExp(`^([+-]?)((?:[0-9]${g})*)(?:${escape(decimal)}([0-9]*))?(?:[eE]([+-]?[0-9]+))?$`);
  const m = shape.exec(text);
  if (!m) return null;
  const [, sign, integer, fraction = '', exponent] = m;
  if (!/[0-9]/.test(integer + fraction)) return null;
  if (groups.length > 0 && integer.length > 0) {
    if (/^[^0-9]|[^0-9]$/.test(integer)) return null;
    if (!wellGrouped(integer, groups)) return null;
  }
  const plain = `${sign}${integer.replace(/[^0-9]/g, '') || '0'}.${fraction || '0'}${exponent !== undefined ? `e${exponent}` : ''}`;
  const value = Number(plain);
  return Number.isNaN(value) ? null : value;
}

// A box's text read as the desktop reads it: the region's way first; then, failing that, a plain
// number with a point ("0.25" copied from a sheet), never with separators, so "1,5" cannot turn
// into fifteen. Surrounding blanks are allowed; "inf" and "nan" are words, not numbers.
export function readNumber(text: string, lang: Language): number | null {
  const trimmed = text.trim().replace(/\u2212/g, '-');
  if (trimmed === '') return null;
  const regional = readWith(trimmed, MARKS[lang].decimal, GROUP_READ[lang]);
  if (regional !== null) return regional;
  return readWith(trimmed, '.', []);
}

export function readBox(text: string, lang: Language): BoxReading {
  return { number: readNumber(text, lang), blank: text === '' };
}

// The writers are the engine's (text/number_formats.h), the desktop's own, through the small
// module the page loads before it starts: one source of every number text for both front ends.

// "+###.00;-###.00": 0.5 -> +.50, 0 -> +.00, -0.25 -> -.25, 1234.5 -> +1234.50
export function signedTwoDecimal(value: number, marks: NumberMarks): string {
  return engineTexts().signedTwoDecimal(value, marks);
}

// "Standard": 1500 -> 1,500.00
export function standardNumber(value: number, marks: NumberMarks): string {
  return engineTexts().standardNumber(value, marks);
}

// "Scientific": 0.012345 -> 1.23E-02
export function scientificNumber(value: number, marks: NumberMarks): string {
  return engineTexts().scientificNumber(value, marks);
}

// Scientific with `significant` digits (1 to 17): (48638622208, 1) -> 5E+10
export function scientificDigits(value: number, significant: number, marks: NumberMarks): string {
  return engineTexts().scientificDigits(value, significant, marks);
}

// At most 15 significant digits, trailing zeros dropped; exponent form below 1E-04 and from
// 1E+15: 0.1 -> 0.1, 12 -> 12, 1e20 -> 1E+20, 0.00001 -> 1E-05.
export function generalNumber(value: number, marks: NumberMarks): string {
  return engineTexts().generalNumber(value, marks);
}

// A number written into a box for the student to edit, read back as the same number: 0.1 -> 0.10.
export function fixedNumber(value: number, decimals: number, marks: NumberMarks): string {
  return engineTexts().fixedNumber(value, decimals, marks);
}

// The date and time of the analysis as the desktop writes them for the region (QLocale's short
// date; the long time without its zone).
export function reportDate(d: Date, lang: Language): string {
  const dd = String(d.getDate()).padStart(2, '0');
  const mm = String(d.getMonth() + 1).padStart(2, '0');
  if (lang === 'en') return `${d.getMonth() + 1}/${d.getDate()}/${String(d.getFullYear() % 100).padStart(2, '0')}`;
  if (lang === 'de') return `${dd}.${mm}.${String(d.getFullYear() % 100).padStart(2, '0')}`;
  return `${dd}/${mm}/${d.getFullYear()}`;
}

export function reportTime(d: Date, lang: Language): string {
  const mm = String(d.getMinutes()).padStart(2, '0');
  const ss = String(d.getSeconds()).padStart(2, '0');
  if (lang === 'en') {
    const h = d.getHours() % 12 === 0 ? 12 : d.getHours() % 12;
    return `${h}:${mm}:${ss} ${d.getHours() < 12 ? 'AM' : 'PM'}`;
  }
  return `${String(d.getHours()).padStart(2, '0')}:${mm}:${ss}`;
}

// A number said in a sentence rather than written for reading back: three significant digits.
export function readableNumber(value: number, marks: NumberMarks): string {
  return engineTexts().readableNumber(value, marks);
}

// Six significant digits, the readouts' form (the weight view, the exploring part, the curve's
// cursor): 1234.5 -> 1,234.5, 1.5E-07.
export function sixDigits(value: number, marks: NumberMarks): string {
  return engineTexts().sixDigits(value, marks);
}

// Bare digits, a minus sign for negatives: 7 -> 7
export function plainInteger(value: number): string {
  return Number.isFinite(value) ? String(Math.trunc(value)) : value > 0 ? 'inf' : value < 0 ? '-inf' : 'nan';
}
