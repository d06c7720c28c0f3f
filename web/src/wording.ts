// The engine's values in the student's words: the loader's sentence, a failed run's error report
// and the probe's text block, each said as the desktop program says it.

import type { LoadErrorValue, NumberMarks, ProbeAnswer, RunFailureValue } from './engine/api';
import { tr } from './i18n';
import { signedTwoDecimal } from './numbers';

const S = (text: string, ...args: (string | number)[]): string => tr('Shell', text, ...args);

// What was being read, as the loader names it.
function what(text: string): string {
  const fixed = ['the file', 'the number of output units', 'the second header value', 'the number of input units', 'the number of patterns'];
  if (fixed.includes(text)) return S(text);
  const m = /^(input value|desired output) (\d+) of pattern (\d+)$/.exec(text);
  if (m) return m[1] === 'input value' ? S('input value %1 of pattern %2', m[2], m[3]) : S('desired output %1 of pattern %2', m[2], m[3]);
  return text;
}

// What was wrong with it.
function problem(text: string): string {
  const fixed = ['is too large for a whole number', 'is negative, so it cannot be a count', 'it is too large for the memory', 'It is not a regular file'];
  if (fixed.includes(text)) return S(text);
  for (const before of ['is not a number: ', 'is too large to be held as a number: '])
    if (text.startsWith(before)) return S(before) + text.slice(before.length);
  let m = /^is missing: the file ends after (\d+) of the (\d+) (header values|values the header announces)$/.exec(text);
  if (m) return S('is missing: the file ends after %1 of the %2 %3', m[1], m[2], S(m[3]));
  m = /^is (.+), more than the largest count, (\d+)$/.exec(text);
  if (m) return S('is %1, more than the largest count, %2', m[1], m[2]);
  m = /^announces (\d+) values, but the file is too short to hold them$/.exec(text);
  if (m) return S('announces %1 values, but the file is too short to hold them', m[1]);
  return text; // a system's reason stays in its own words
}

// The loader's sentence in the student's language, rebuilt from its parts as the desktop does;
// a sentence of another shape is said as the loader wrote it.
export function loadErrorText(error: LoadErrorValue): string {
  const english = error.english;
  let m = /^The training file "(.*?)" could not be loaded: (.*) \(line (\d+), column (\d+)\) (.*)\.$/s.exec(english);
  if (m) return S('The training file "%1" could not be loaded: %2 (line %3, column %4) %5.', m[1], what(m[2]), m[3], m[4], problem(m[5]));
  m = /^The training file "(.*?)" could not be opened: (.*)\.$/s.exec(english);
  if (m) return S('The training file "%1" could not be opened: %2.', m[1], problem(m[2]));
  m = /^The training file "(.*?)" could not be loaded: (.*)\.$/s.exec(english);
  if (m) return S('The training file "%1" could not be loaded: %2.', m[1], problem(m[2]));
  return english;
}

const OutOfMemoryNumber = 7;

// The error report of a failed run, its lines one under the other.
export function errorReportText(failure: RunFailureValue): string {
  const E = (text: string): string => tr('ErrorReport', text);
  if (failure.number === OutOfMemoryNumber)
    return [E('Out of memory error: '), E('Please try closing some applications and retrying.')].join('\n');
  return [
    E('This version of the code has encountered an error.'),
    E('It would be helpful if you could report this error to ') + 'mnemra-razu@example.org',
    E('Please include the following error message as well as'),
    E('where the error occured and what version of windows you are using:'),
    E(failure.description) + ' ',
  ].join('\n');
}

// The six lines of one presentation, each ending CR LF, as the probe writes them.
export function probeBlock(patternText: string, answer: ProbeAnswer, marks: NumberMarks): string {
  const P = (text: string): string => tr('ProbeNetwork', text);
  const values = (xs: number[]): string => xs.map((x) => `${signedTwoDecimal(x, marks)}\t`).join('');
  return [
    `${P('Pattern: ')}${patternText}\t${values(answer.input)}`,
    '---------------',
    `${P('Response (A):\t')}${values(answer.response)}`,
    `${P('Desired  (D):\t')}${values(answer.desired)}`,
    `${P('Error  (D-A):\t')}${values(answer.error)}`,
    '='.repeat(45),
    '',
  ].join('\r\n');
}
