// What the desktop program writes, made in the test run by its batch mode, for the page's
// downloads to be compared with byte for byte. The batch program's clock is set with faketime
// to the instant the page's clock is set to, both in UTC, so the report's date and time lines
// are compared too; the language and the regional formats come from the locale, as on a
// student's machine.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { existsSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { repoRoot } from './harness.mjs';

const run = promisify(execFile);

export const program = process.env.MNEMRA_PROGRAM || path.join(repoRoot, 'build/bin/mnemra-razu');
export const examplesDir = path.join(repoRoot, 'examples');

// The instant both clocks show: faketime's form and the page's.
export const pinnedClock = { faketime: '2026-03-04 15:06:07', iso: '2026-03-04T15:06:07Z' };

// The student's language, the locale the desktop runs in for it and the browser's locale.
export const languages = {
  en: { locale: 'en_US.UTF-8', browser: 'en-US' },
  de: { locale: 'de_DE.UTF-8', browser: 'de-DE' },
};

function environment(language) {
  const env = { ...process.env };
  for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'LC_TIME', 'LANG']) delete env[name];
  return {
    ...env,
    LC_ALL: languages[language].locale,
    TZ: 'UTC',
    // Only the wall clock is set; timers keep running.
    FAKETIME_DONT_FAKE_MONOTONIC: '1',
    QT_QPA_PLATFORM: 'offscreen',
  };
}

async function batch(args, language, folder) {
  if (!existsSync(program)) throw new Error(`${program} is missing: build it first (tools/build.sh program)`);
  return run('faketime', ['-f', pinnedClock.faketime, program, '--batch', ...args, '--lang', language], {
    cwd: folder,
    env: environment(language),
    encoding: 'buffer',
    maxBuffer: 64 << 20,
  });
}

// The settings as batch mode takes them; the same object tells the page what to enter.
//   { rule: 'hebb'|'delta', rate, maxEpochs, minSse (or undefined), print, sections }
export function batchArguments(settings) {
  const args = ['--rule', settings.rule, '--rate', String(settings.rate), '--max-epochs', String(settings.maxEpochs)];
  args.push('--print', String(settings.print));
  if (settings.minSse !== undefined) args.push('--min-sse', String(settings.minSse));
  if (settings.sections) args.push('--sections', settings.sections);
  return args;
}

// The report and the SSE CSV the desktop program saves for `example` (a file in examples/)
// trained with `settings`, in `language`.
export async function desktopOutputs(example, settings, language) {
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-desktop-'));
  try {
    // The report names the training file as it was given: by its name alone.
    await writeFile(path.join(folder, example), await readFile(path.join(examplesDir, example)));
    await batch([example, ...batchArguments(settings), '--report', 'report.txt', '--sse-csv', 'sse.csv'], language, folder);
    return {
      report: await readFile(path.join(folder, 'report.txt')),
      sseCsv: await readFile(path.join(folder, 'sse.csv')),
    };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The desktop's message for a training file it refuses, in `language`: the same words its
// screens show (batch mode says them after the file's name and a colon).
export async function desktopLoadError(name, content, language) {
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-desktop-'));
  try {
    await writeFile(path.join(folder, name), content);
    try {
      await batch([name], language, folder);
    } catch (failure) {
      const said = failure.stderr.toString('utf8');
      const prefix = `${name}: `;
      if (!said.startsWith(prefix)) throw new Error(`unexpected batch output for ${name}: ${said}`);
      return said.slice(prefix.length).replace(/\n$/, '');
    }
    throw new Error(`the desktop program took ${JSON.stringify(content)}`);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The loader's table of refused files (model/tests/data/bad_training_files.txt), the same
// cases its own test loads: [{ content, kind, english }], the English sentence after the file's name.
export function badFiles() {
  const table = readFileSync(path.join(repoRoot, 'model/tests/data/bad_training_files.txt'), 'utf8');
  const cases = [];
  for (const line of table.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const tab = line.indexOf('\t');
    if (tab < 0) throw new Error(`no tab in the line: ${line}`);
    const content = line.slice(0, tab).replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c));
    const second = line.indexOf('\t', tab + 1);
    if (second < 0) throw new Error(`no second tab in the line: ${line}`);
    cases.push({ content, kind: line.slice(tab + 1, second), english: line.slice(second + 1) });
  }
  if (cases.length === 0) throw new Error('no refused file in the table');
  return cases;
}

// Any batch command on `example` (a file in examples/), with `files` ({ name: content }) written
// beside it: the bytes of each of `outputs` (names the arguments write to), in `language`.
export async function desktopRun(example, args, outputs, language, files = {}) {
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-desktop-'));
  try {
    await writeFile(path.join(folder, example), await readFile(path.join(examplesDir, example)));
    for (const [name, content] of Object.entries(files)) await writeFile(path.join(folder, name), content);
    await batch([example, ...args], language, folder);
    const written = {};
    for (const name of outputs) written[name] = await readFile(path.join(folder, name));
    return written;
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A training file of the test's own (`content`: its bytes, as a Buffer) saved as `name`, trained by
// the batch mode with `settings` (as batchArguments takes them) in `language`: the report, the SSE
// CSV, and what the batch mode said on its error stream (the chart's note on a history that
// stopped at its capacity comes there, after the file's name).
export async function desktopFileOutputs(name, content, settings, language) {
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-desktop-'));
  try {
    await writeFile(path.join(folder, name), content);
    const { stderr } = await batch([name, ...batchArguments(settings), '--report', 'report.txt', '--sse-csv', 'sse.csv'], language, folder);
    return {
      report: await readFile(path.join(folder, 'report.txt')),
      sseCsv: await readFile(path.join(folder, 'sse.csv')),
      said: stderr.toString('utf8'),
    };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A problem made with `mnemra-razu --generate ARGS` (the options without --out): the bytes of
// each of `outputs` (names the arguments write to: 'problem.net' is --out's).
export async function desktopGenerate(args, outputs = ['problem.net']) {
  if (!existsSync(program)) throw new Error(`${program} is missing: build it first (tools/build.sh program)`);
  const folder = await mkdtemp(path.join(tmpdir(), 'mnemra-generate-'));
  try {
    await run(program, [...args, '--out', 'problem.net'], {
      cwd: folder,
      env: { ...process.env, LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
    });
    const written = {};
    for (const name of outputs) written[name] = await readFile(path.join(folder, name));
    return written;
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
