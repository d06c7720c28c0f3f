// The content types the page's files are served with, by their extension (lower case), for the
// serving script and the browser tests' server alike; anything else goes as bytes.
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.net': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

export function contentType(extension) {
  return types[extension.toLowerCase()] ?? 'application/octet-stream';
}
