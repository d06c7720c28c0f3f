#!/usr/bin/env bash
# Builds the web page into build-web/: site/ for a static server and mnemra-razu.html, the single
# file. The engine's module is built first (tools/build-web-engine.sh, with emscripten) unless the
# page is built over the stand-in engine. Arguments go to web/build.mjs (--fake, --out DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v node >/dev/null || { echo "build-web: node is missing (package nodejs)" >&2; exit 1; }
fake=0
for arg in "$@"; do [ "$arg" = --fake ] && fake=1; done
if [ "$fake" = 0 ] && [ -x tools/build-web-engine.sh ]; then
    tools/build-web-engine.sh
elif [ -x tools/build-web-engine.sh ]; then
    # The stand-in engine answers the calls; the numbers are still the engine's writers'.
    tools/build-web-engine.sh --texts
fi
tools/ensure-web-tools.sh
exec node web/build.mjs "$@"
