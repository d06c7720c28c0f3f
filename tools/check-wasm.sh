#!/usr/bin/env bash
# Builds the engine (every engine library: model/, experiments/, text/, problems/ and the training
# settings' refusals) and its tests for WebAssembly with Debian's Emscripten (GoogleTest built from its
# Debian sources for that target) in build-wasm/, and runs them under node: the same bit-identity
# tests as on this machine, on 1, 2 and 3 threads, on WebAssembly's SIMD kernels and on the plain
# ones, the table of numbers whose shortest text must be the same bytes, the number formats'
# digits against the table written on the desktop, and the report against its expected files.
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
[ -n "${CI:-}" ] && werror=ON
# Emscripten's linker runs parts of itself in node and finds their modules (acorn) only here.
export NODE_PATH=/usr/share/nodejs
# node 20 would hand Emscripten's start-up its own fetch, which cannot read a file: the module is
# read from the disk instead.
node=(node --no-experimental-fetch)
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
emcmake cmake -S . -B build-wasm -DMNEMRA_ENGINE_ONLY=ON -DMNEMRA_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DMNEMRA_WERROR="$werror" -DMNEMRA_HARDEN=OFF -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${node[*]}")" "${launcher[@]}" >/dev/null
cmake --build build-wasm -j "$(nproc)"
echo "Running the engine's tests for WebAssembly under $("${node[@]}" --version | sed 's/^/node /'):"
ctest --test-dir build-wasm --output-on-failure --timeout 1200
