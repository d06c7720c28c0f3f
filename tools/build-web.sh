#!/usr/bin/env bash
# Builds the web page into build-web/: site/ for a static server and mnemra-razu.html, the single
# file. Arguments go to web/build.mjs (--fake: over a stand-in engine).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v node >/dev/null || { echo "build-web: node is missing (package nodejs)" >&2; exit 1; }
if [ ! -x web/node_modules/.bin/esbuild ]; then
    (cd web && npm ci --no-audit --no-fund)
fi
exec node web/build.mjs "$@"
