#!/usr/bin/env bash
# The web page's test stage: builds the engine compiled to WebAssembly and the page (the folder
# and the single file), the desktop program whose batch mode writes the bytes the page's
# downloads must equal, then runs the page's unit tests under node and its browser tests in
# Debian's chromium (headless, through playwright-core). Screenshots land in build-web/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/ensure-web-tools.sh
# The desktop program and its translations: the expected reports and messages come from it.
tools/build.sh program
# The engine's module first, then the page over it.
tools/build-web.sh
# The types: each page call is declared once (web/src/engine/api.ts), and a client, dispatcher or
# binding that disagrees with it is an error here, which esbuild alone would not report.
echo "The page's types (tsc):"
(cd web && node_modules/.bin/tsc -p .)

# Every test file of the page but the browser's, wherever its folder keeps them. The engine's
# own tests under node (web/engine/tests/) run in the WebAssembly stage.
mapfile -t unit_tests < <(find web -path web/node_modules -prune -o -path web/tests/browser -prune -o \
    -path web/engine -prune -o -type f \( -name '*.test.mjs' -o -name '*.test.js' \) -print | sort)
if [ ${#unit_tests[@]} -gt 0 ]; then
    echo "The page's unit tests under node $(node --version):"
    node --test "${unit_tests[@]}"
else
    echo "The page has no unit tests yet."
fi

echo "The page's browser tests in $(/usr/bin/chromium --version 2>/dev/null || echo 'chromium (not found)'):"
mapfile -t browser_tests < <(find web/tests/browser -maxdepth 1 -type f -name '*.test.mjs' | sort)
# One file at a time left a third of the machine idle while pages waited on their workers and
# downloads; as many files at once as there are cores keeps both busy. Each file serves its own
# page on a port of its own and writes its downloads and screenshots under names of its own.
node --test --test-concurrency="$(nproc)" "${browser_tests[@]}"
echo "Screenshots: build-web/screenshots/"
