#!/usr/bin/env bash
# Cross-compiles the memory model and its tests for 64-bit ARM (GoogleTest built from its
# Debian sources for that target) in build-aarch64/, and runs them under qemu-user: the same
# bit-identity tests as on this machine, on the portable kernels.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(uname -m)" = aarch64 ]; then
    echo "This machine is 64-bit ARM: the model's tests run natively in the main test run."
    exit 0
fi

werror=OFF
[ -n "${CI:-}" ] && werror=ON
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Every source on its own, without precompiled headers or units: the one GCC build that shows a
# model source or test that compiles only because a shared header or a neighbour in its unit
# brought an include (the model is small, so this costs little here).
cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
    -DMNEMRA_MODEL_ONLY=ON -DMNEMRA_GTEST_SOURCE_DIR=/usr/src/googletest -DMNEMRA_WERROR="$werror" \
    -DMNEMRA_PRECOMPILED_HEADERS=OFF -DMNEMRA_UNITY_BUILD=OFF \
    "${launcher[@]}" >/dev/null
cmake --build build-aarch64 -j "$(nproc)"
echo "Running the model's tests for aarch64 under qemu-aarch64:"
ctest --test-dir build-aarch64 --output-on-failure -j "$(nproc)" --timeout 1200
