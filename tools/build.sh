#!/usr/bin/env bash
# Configures build/ and builds it with both cores. In CI warnings are errors.
#   tools/build.sh            everything, tests and benchmarks included (./test.sh)
#   tools/build.sh program    the program alone, without any test tool installed (./run.sh);
#                             a build/ that was set up with its tests keeps them
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
[ -n "${CI:-}" ] && werror=ON
if [ "${1:-}" = program ]; then
    testing=()
    [ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
    cmake -S . -B build -DMNEMRA_WERROR="$werror" "${testing[@]}" >/dev/null
    cmake --build build -j "$(nproc)" --target mnemra-razu
else
    cmake -S . -B build -DMNEMRA_WERROR="$werror" -DBUILD_TESTING=ON -DMNEMRA_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build build -j "$(nproc)"
fi
