#!/usr/bin/env bash
# Configures build/ and builds it with both cores. In CI warnings are errors.
#   tools/build.sh            everything, tests and benchmarks included (./test.sh)
#   tools/build.sh program    the program and its translations, without any test tool installed (./run.sh);
#                             a build/ that was set up with its tests keeps them
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
[ -n "${CI:-}" ] && werror=ON
# In CI nobody steps through this build in a debugger: line tables (-g1) still give a crash its
# backtrace, at less compile and link time than full debug information. Elsewhere the full -g of
# a RelWithDebInfo build. (Switching CI on or off rebuilds everything anyway: -Werror changes.)
debug=-g
[ -n "${CI:-}" ] && debug=-g1
flags=(-DMNEMRA_WERROR="$werror" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $debug -DNDEBUG")
# A compiler cache, where there is one, makes the second build of the same sources almost free
# (another work tree or a fresh clone of the same repository included: paths are taken relative
# to the root, and the build folder is left out of the key, so the debug information of a hit
# may name the folder of the first build). The cache takes the precompiled headers
# (cmake/SharedHeaders.cmake) only with the sloppiness below; it then gives back the same header
# bytes from a warm cache, so the compiles that read them hit as well.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
if [ "${1:-}" = program ]; then
    testing=()
    [ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
    cmake -S . -B build "${flags[@]}" "${launcher[@]}" "${testing[@]}" >/dev/null
    # The translations too: without them the program speaks English on every machine.
    cmake --build build -j "$(nproc)" --target mnemra-razu mnemra_translations
else
    cmake -S . -B build "${flags[@]}" "${launcher[@]}" -DBUILD_TESTING=ON -DMNEMRA_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build build -j "$(nproc)"
fi
