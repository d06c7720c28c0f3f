// Bundles one of the page's TypeScript modules for node, so that the unit tests import the code
// the page runs, not a copy of it.
import * as esbuild from 'esbuild';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const src = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'src');
// The engine's writers of numbers and texts, as the page's own thread has them: the real module,
// never a copy (tools/build-web-engine.sh --texts builds it).
export const textsModule = resolve(src, '..', '..', 'build-web', 'engine', 'mnemra-texts.mjs');

const engineTexts = {
  name: 'mnemra-texts',
  setup(build) {
    build.onResolve({ filter: /^mnemra:texts$/ }, (a) => ({ path: a.path, namespace: 'mnemra' }));
    build.onLoad({ filter: /.*/, namespace: 'mnemra' }, () => ({
      contents: `import create from ${JSON.stringify(pathToFileURL(textsModule).href)};
        const texts = await create();
        export async function loadTexts() {}
        export function engineTexts() { return texts; }`,
      loader: 'js',
    }));
  },
};
const scratch = mkdtempSync(join(tmpdir(), 'mnemra-web-test-'));

export async function loadTs(name) {
  const result = await esbuild.build({
    entryPoints: [join(src, name)],
    bundle: true,
    write: false,
    format: 'esm',
    platform: 'node',
    logLevel: 'error',
    plugins: [engineTexts],
    external: [pathToFileURL(textsModule).href],
  });
  const file = join(scratch, name.replace(/[/\\]/g, '_').replace(/\.ts$/, '.mjs'));
  writeFileSync(file, result.outputFiles[0].text);
  return import(pathToFileURL(file).href);
}
