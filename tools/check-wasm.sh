#!/usr/bin/env bash
# Builds the engine (every engine library: model/, experiments/, text/, problems/ and the training)
# and its tests for WebAssembly with Debian's Emscripten (GoogleTest built from its
# Debian sources for that target) in build-wasm/, and runs them under node: the same bit-identity
# tests as on this machine, on 1, 2 and 3 threads, on WebAssembly's SIMD kernels and on the plain
# ones, the table of numbers whose shortest text must be the same bytes, the number formats'
# digits against the table written on the desktop, and the report against its expected files.
# Then the web page's module (tools/build-web-engine.sh) and its tests under node.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/configure-wasm.sh
cmake --build build-wasm -j "$(nproc)"
echo "Running the engine's tests for WebAssembly under $("${node[@]}" --version | sed 's/^/node /'):"
ctest --test-dir build-wasm --output-on-failure -j "$(nproc)" --timeout 1200
# The web page's module, against the desktop program's batch mode (build/bin/mnemra-razu), and
# the page's client of it, bundled with the page's own esbuild (npm's lock file; no browser).
tools/build-web-engine.sh
tools/ensure-web-tools.sh
echo "Running the web page's engine under $("${node[@]}" --version | sed 's/^/node /'):"
"${node[@]}" --test web/engine/tests/
