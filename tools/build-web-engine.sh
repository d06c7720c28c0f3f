#!/usr/bin/env bash
# Builds the engine as the web page's module (web/engine/) in build-wasm/, the same configure as
# the engine's tests for WebAssembly, and puts it where the page's build takes it:
# build-web/engine/mnemra-engine.mjs (one ES module with the WebAssembly inside, for a Web Worker
# and for node), build-web/engine/mnemra-texts.mjs (the engine's number and text writers for the
# page's own thread) and their type declarations beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/configure-wasm.sh
# --texts: only the small module of number texts the page's own thread writes with (enough for a
# page over the stand-in engine).
modules=(mnemra-texts)
[ "${1:-}" = --texts ] || modules+=(mnemra-engine)
targets=()
for m in "${modules[@]}"; do targets+=(--target "mnemra_web_${m#mnemra-}"); done
cmake --build build-wasm -j "$(nproc)" "${targets[@]}"
mkdir -p build-web/engine
for m in "${modules[@]}"; do
    "${node[@]}" web/engine/finish-module.mjs "build-wasm/bin/$m.mjs" "build-web/engine/$m.mjs"
    cp "web/engine/$m.d.mts" "build-web/engine/$m.d.mts"
    echo "build-web/engine/$m.mjs: $(stat -c %s "build-web/engine/$m.mjs") bytes"
done
