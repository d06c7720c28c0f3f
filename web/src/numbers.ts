// Numbers as the student's region writes and reads them, every one by the engine. The marks are
// those the desktop program takes from Qt's locale for the region of each language (checked
// against QLocale for en_US, de_DE and fr_FR): the report gets them, and the boxes are read with
// them.

import { engineTexts } from 'mnemra:texts';
import type { BoxReading, NumberMarks } from './engine/api';
import type { Language } from './i18n';

export const MARKS: Record<Language, NumberMarks> = {
  en: { decimal: '.', group: ',', minus: '-', exponential: 'E' },
  de: { decimal: ',', group: '.', minus: '-', exponential: 'E' },
  fr: { decimal: ',', group: '\u202f', minus: '-', exponential: 'E' },
};

// A box's text read as the desktop reads it, by the engine's reader (text/number_reading.h): the
// region's way first; then, failing that, a plain number with a point ("0.25" copied from a
// sheet), never with separators, so "1,5" cannot turn into fifteen. Surrounding blanks are
// allowed; "inf" and "nan" are words, not numbers; a number beyond a double is an infinity.
export function readNumber(text: string, lang: Language): number | null {
  return engineTexts().readNumber(text, MARKS[lang]);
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
// date; the long time without its zone), in the page's local time.
export function reportDate(d: Date, lang: Language): string {
  return engineTexts().reportDate(lang, d.getFullYear(), d.getMonth() + 1, d.getDate());
}

export function reportTime(d: Date, lang: Language): string {
  return engineTexts().reportTime(lang, d.getHours(), d.getMinutes(), d.getSeconds());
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
  return engineTexts().plainInteger(value);
}
