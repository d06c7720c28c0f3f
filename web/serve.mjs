#!/usr/bin/env node
// Serves a built page folder on 127.0.0.1 only (never on every interface): node web/serve.mjs
// [DIR] [--port N]. Prints the address; a port in use moves on to the next one.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { contentType } from './tools/content-types.mjs';

const args = process.argv.slice(2);
const portIndex = args.indexOf('--port');
let port = portIndex >= 0 ? Number(args[portIndex + 1]) : 8080;
const positional = args.filter((a, i) => !a.startsWith('--') && (portIndex < 0 || i !== portIndex + 1));
const folder = resolve(positional[0] ?? 'build-web/site');

const server = createServer(async (request, response) => {
  try {
    const path = decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname);
    let file = resolve(join(folder, path));
    if (file !== folder && !file.startsWith(folder + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
    if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': contentType(extname(file)),
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end('Not found\n');
  }
});

server.on('error', (error) => {
  if (error.code === 'EADDRINUSE' && portIndex < 0 && port < 8100) {
    port += 1;
    server.listen(port, '127.0.0.1');
  } else {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  }
});
server.on('listening', () => {
  console.log(`Mnemra Razu in the browser: http://127.0.0.1:${server.address().port}/  (Ctrl+C ends it)`);
});
server.listen(port, '127.0.0.1');
