#!/usr/bin/env bash
# Builds the tests of the threaded code (the model's epochs shared among threads, the
# experiments' sweeps) in build-tsan/ with ThreadSanitizer and runs them: a data race between
# the threads fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD"

cmake -S . -B build-tsan "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DMNEMRA_BUILD_BENCHMARKS=OFF \
    -DMNEMRA_WERROR=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target model_test experiments_test >/dev/null

# Only the tests that start threads: the rest run on one thread and take long under the
# sanitizer, and those that cap the address space cannot run beside it at all. Three threads
# even on a machine of one or two cores, so that blocks and trials interleave.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export MNEMRA_THREADS=3
build-tsan/bin/model_test --gtest_brief=1 \
    --gtest_filter='TrainEpoch.SameBitsOnAnyNumberOfThreadsAndEveryPath:ShareOut.*'
build-tsan/bin/experiments_test --gtest_brief=1 --gtest_filter='Sweep.*'
