// Bundles one of the page's TypeScript modules for node, so that the unit tests import the code
// the page runs, not a copy of it.
import * as esbuild from 'esbuild';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const src = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'src');
const scratch = mkdtempSync(join(tmpdir(), 'mnemra-web-test-'));

export async function loadTs(name) {
  const result = await esbuild.build({
    entryPoints: [join(src, name)],
    bundle: true,
    write: false,
    format: 'esm',
    platform: 'node',
    logLevel: 'error',
  });
  const file = join(scratch, name.replace(/[/\\]/g, '_').replace(/\.ts$/, '.mjs'));
  writeFileSync(file, result.outputFiles[0].text);
  return import(pathToFileURL(file).href);
}
