#!/usr/bin/env node
// Builds the page into build-web/: site/ (index.html, main.js, page.css, worker.js) for any static
// server, and mnemra-razu.html, the same page in one file with everything inside it (styles,
// scripts, the worker, the engine, the examples), which works from file:// and a USB stick.
//
//   node web/build.mjs            the page over the engine (web/src/engine/, build-web/engine/)
//   node web/build.mjs --fake     the page over a stand-in engine, for work on the page alone
//   node web/build.mjs --out DIR  somewhere else than build-web/
import * as esbuild from 'esbuild';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { PAGE_CONTEXTS, readLinguist } from './tools/linguist.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, '..');
const args = process.argv.slice(2);
const fake = args.includes('--fake');
const outIndex = args.indexOf('--out');
const out = outIndex >= 0 ? resolve(args[outIndex + 1]) : join(root, 'build-web');
const site = join(out, 'site');
// The worker imports the engine's module from here (tools/build-web-engine.sh makes it), and the
// page's own thread the module of its writers of numbers and texts.
const engineModule = join(root, 'build-web', 'engine', 'mnemra-engine.mjs');
const textsModule = join(root, 'build-web', 'engine', 'mnemra-texts.mjs');

function fail(message) {
  console.error(`build-web: ${message}`);
  process.exit(1);
}

// The program's own translation tables, as lrelease would take them: the contexts of the screens
// whose words the page says (a text of another would be said in English).
const tables = {};
for (const language of ['de', 'fr']) {
  const file = join(root, 'translations', `mnemra-razu_${language}.ts`);
  const { contexts } = readLinguist(readFileSync(file, 'utf8'));
  tables[language] = Object.fromEntries(PAGE_CONTEXTS.map((c) => [c, contexts[c] ?? {}]));
}

// The example problems, carried inside the page.
const examples = {};
for (const name of readdirSync(join(root, 'examples')).sort())
  if (name.endsWith('.net')) examples[name] = readFileSync(join(root, 'examples', name), 'utf8');

const engineDir = join(web, 'src', 'engine');
if (!fake) {
  for (const part of ['worker.ts', 'client.ts'])
    if (!existsSync(join(engineDir, part)))
      fail(`web/src/engine/${part} is missing: the engine's side of the page is not there (build with --fake for a page over a stand-in engine)`);
  if (!existsSync(engineModule))
    fail(`${engineModule} is missing: build the engine with emscripten first (or build with --fake for a page over a stand-in engine)`);
}
if (!existsSync(textsModule)) fail(`${textsModule} is missing: build it with tools/build-web-engine.sh --texts`);

function virtualModules(workerSource) {
  return {
    name: 'mnemra-virtual',
    setup(build) {
      build.onResolve({ filter: /^mnemra:/ }, (a) => ({ path: a.path, namespace: 'mnemra' }));
      build.onLoad({ filter: /.*/, namespace: 'mnemra' }, (a) => {
        if (a.path === 'mnemra:translations') return { contents: JSON.stringify(tables), loader: 'json' };
        if (a.path === 'mnemra:examples') return { contents: JSON.stringify(examples), loader: 'json' };
        if (a.path === 'mnemra:texts')
          return {
            contents: `import create from ${JSON.stringify(textsModule)};
              let texts = null;
              export async function loadTexts() { texts = await create(); }
              export function engineTexts() {
                if (texts === null) throw new Error("The engine's writers of numbers are not loaded yet.");
                return texts;
              }`,
            loader: 'js',
            resolveDir: web,
          };
        if (a.path === 'mnemra:engine') {
          if (fake)
            return {
              contents: `export { openFakeEngine as openEngine } from ${JSON.stringify(join(web, 'src', 'testing', 'fake-engine.ts'))};
                         export const engineIsFake = true;`,
              loader: 'ts',
              resolveDir: web,
            };
          // The worker from its own file beside the page, or, in the single file, from its text.
          return {
            contents: `import { WorkerEngineClient } from ${JSON.stringify(join(engineDir, 'client.ts'))};
              const source = ${workerSource === null ? 'null' : JSON.stringify(workerSource)};
              export const engineIsFake = false;
              export function openEngine() {
                const url = source === null ? new URL('worker.js', document.baseURI).href
                  : URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
                return new WorkerEngineClient(new Worker(url));
              }`,
            loader: 'ts',
            resolveDir: web,
          };
        }
        return null;
      });
    },
  };
}

async function bundle(entry, format, plugin, define = {}) {
  const result = await esbuild.build({
    entryPoints: [entry],
    bundle: true,
    write: false,
    format,
    define,
    minify: true,
    target: ['es2020'],
    charset: 'utf8',
    legalComments: 'none',
    plugins: [plugin],
    logLevel: 'warning',
  });
  return result.outputFiles[0].text;
}

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

let worker = null;
// A classic worker, not a module one: Chromium refuses a module worker from a Blob URL in a page
// opened from file://. The engine's module asks import.meta.url only for its folder, which a
// single-file module never reads.
if (!fake)
  worker = await bundle(join(engineDir, 'worker.ts'), 'iife', virtualModules(null), { 'import.meta.url': 'self.location.href' });
// The texts module (an ES module of Emscripten's) asks import.meta.url only for its folder, which a
// single-file module never reads.
const pageForSite = await bundle(join(web, 'src', 'index.ts'), 'iife', virtualModules(null), { 'import.meta.url': 'document.baseURI' });
const pageAlone = fake ? pageForSite : await bundle(join(web, 'src', 'index.ts'), 'iife', virtualModules(worker), { 'import.meta.url': 'document.baseURI' });
const css = readFileSync(join(web, 'page', 'page.css'), 'utf8');
const html = readFileSync(join(web, 'page', 'index.html'), 'utf8');

// Text inlined into a <script> must not close it early.
const inlineScript = (js) => js.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');

writeFileSync(join(site, 'index.html'),
  html.replace('<!--STYLE-->', '<link rel="stylesheet" href="page.css">').replace('<!--SCRIPT-->', '<script src="main.js"></script>'));
writeFileSync(join(site, 'page.css'), css);
writeFileSync(join(site, 'main.js'), pageForSite);
if (worker !== null) writeFileSync(join(site, 'worker.js'), worker);

const single = html
  .replace('<!--STYLE-->', () => `<style>\n${css}</style>`)
  .replace('<!--SCRIPT-->', () => `<script>${inlineScript(pageAlone)}</script>`);
const singleFile = join(out, 'mnemra-razu.html');
writeFileSync(singleFile, single);

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
console.log(`build-web: ${site}/ (main.js ${kb(Buffer.byteLength(pageForSite))}${worker !== null ? `, worker.js ${kb(Buffer.byteLength(worker))}` : ''})`);
console.log(`build-web: ${singleFile} (${kb(Buffer.byteLength(single))}, gzip ${kb(gzipSync(single).length)})${fake ? ' -- stand-in engine' : ''}`);
