#!/usr/bin/env bash
# Builds everything a second time in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole CTest suite there with leak detection on. Any
# report ends the test that made it, so a memory fault, a leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# -O1 keeps the suite quick enough. The reports need only functions and lines to point at the
# right place: -g1 gives those (no variables) at a fraction of full debug information's size and
# compile time. Warnings are checked as errors by the main build; optimisation levels differ, so
# they are not here.
cmake -S . -B build-asan "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DMNEMRA_BUILD_BENCHMARKS=OFF -DMNEMRA_WERROR=OFF -DMNEMRA_WEB_PAGE=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
cd build-asan
ctest --output-on-failure -j "$(nproc)" --timeout 900
