// The engine's values in the student's words: a failed run's error report and the probe's text
// block, each said as the desktop program says it. (The engine words a refused file itself.)

import type { NumberMarks, ProbeAnswer, RunFailureValue } from './engine/api';
import { tr } from './i18n';
import { signedTwoDecimal } from './numbers';

const OutOfMemoryNumber = 7;

// A request the engine could not answer: the error report when the engine reports a failure of
// its own (as the desktop does), else the page's sentence with the reason as it came, so that a
// failed request never passes in silence.
export function requestFailureText(error: unknown): string {
  const failure = (error as { failure?: RunFailureValue } | null)?.failure;
  if (failure && typeof failure.number === 'number') return errorReportText(failure);
  const reason = error instanceof Error ? error.message : String(error);
  return tr('WebPage', "The page's engine could not answer: %1", reason);
}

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
