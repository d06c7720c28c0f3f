#!/usr/bin/env bash
# Configures build-wasm/: the engine alone (no Qt), built with Debian's Emscripten, its tests run
# under node. One configure for the engine's tests (tools/check-wasm.sh) and the web page's
# module (tools/build-web-engine.sh). Sourced: it leaves NODE_PATH and ccache's settings exported
# and the node command in the array `node`.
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
