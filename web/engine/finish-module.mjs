// Makes Emscripten's ES module (3.1.6) load as an ES module everywhere the page needs it. Its
// start-up for node is written for CommonJS: it asks for __dirname and calls require("fs") and
// require("path"), which an ES module in node does not have and a bundler for the browser cannot
// resolve. The module reads no file (its WebAssembly is inside it), so those names are given
// here and the calls fail loudly should they ever be made.
//
//   node finish-module.mjs IN.mjs OUT.mjs
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
let text = readFileSync(input, 'utf8');
const calls = /\brequire\("(fs|path)"\)/g;
const found = text.match(calls) ?? [];
if (found.length === 0 || !text.includes('__dirname')) {
  console.error(`${input}: Emscripten's start-up for node is not the one expected; check finish-module.mjs`);
  process.exit(1);
}
text = text.replace(calls, 'mnemraNodeModule("$1")');
const prologue =
  '// The module reads no file: node\'s CommonJS names are given for its start-up only.\n' +
  'var __dirname = "";\n' +
  'function mnemraNodeModule(name) { throw new Error("the engine module reads no file (" + name + ")"); }\n';
writeFileSync(output, prologue + text);
