#!/usr/bin/env bash
# Builds the engine as the web page's module (web/engine/) in build-wasm/, the same configure as
# the engine's tests for WebAssembly, and puts it where the page's build takes it:
# build-web/engine/mnemra-engine.mjs (one ES module with the WebAssembly inside, for a Web Worker
# and for node) and its type declarations beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/configure-wasm.sh
cmake --build build-wasm -j "$(nproc)" --target mnemra_web_engine
mkdir -p build-web/engine
"${node[@]}" web/engine/finish-module.mjs build-wasm/bin/mnemra-engine.mjs build-web/engine/mnemra-engine.mjs
cp web/engine/mnemra-engine.d.mts build-web/engine/mnemra-engine.d.mts
echo "build-web/engine/mnemra-engine.mjs: $(stat -c %s build-web/engine/mnemra-engine.mjs) bytes"
