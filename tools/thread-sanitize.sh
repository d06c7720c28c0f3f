#!/usr/bin/env bash
# Builds the tests of the threaded code (the model's epochs shared among threads, the
# experiments' sweeps and capacity runs, several batch files side by side, and the one ShareOut
# they all go through, throwing tasks and cancels included) in build-tsan/ with ThreadSanitizer
# and runs them: a data race between the threads fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# Functions and lines are all a report needs (-g1), as in tools/sanitize.sh.
cmake -S . -B build-tsan "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DMNEMRA_BUILD_BENCHMARKS=OFF -DMNEMRA_WEB_PAGE=OFF \
    -DMNEMRA_WERROR=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target model_test experiments_test batch_test mnemra-razu >/dev/null

# Only the tests that start threads: the rest run on one thread and take long under the
# sanitizer, and those that cap the address space cannot run beside it at all. Three threads
# even on a machine of one or two cores, so that blocks and trials interleave.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/tsan-suppressions.txt"
export MNEMRA_THREADS=3
build-tsan/bin/model_test --gtest_brief=1 \
    --gtest_filter='TrainEpoch.SameBitsOnAnyNumberOfThreadsAndEveryPath:ShareOut.*'
build-tsan/bin/experiments_test --gtest_brief=1 --gtest_filter='Sweep.*:Capacity.AnyNumberOfThreads*:Capacity.ADivergingRuleIsMarked*'
# Batch files side by side, in the process and in the program: every file fails or is saved,
# drawn and reported on the main thread, trained on the others. (Only tests that start no other
# process: the sanitizer does not follow a fork from a process with threads.)
QT_QPA_PLATFORM=offscreen build-tsan/bin/batch_test severalFilesLeaveTheLastStateOnAnyNumberOfThreads
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '2, 0, 2, 2\n10, 10\n10, -10\n1, 2\n-1, 0\n' >"$work/diverging.net"
status=0
build-tsan/bin/mnemra-razu --batch examples/orthogonal.net "$work/diverging.net" examples/xor.net \
    examples/large.net examples/correlated.net --rule delta --rate 0.3 --max-epochs 60 --report "$work/r.txt" \
    --chart "$work/c.svg" --sweep flip --trials 4 --sweep-csv "$work/s.csv" --sweep-chart "$work/s.png" \
    >/dev/null 2>"$work/err.txt" || status=$?
# 1: the files that diverge fail, as they should; anything else is the sanitizer's (66) or worse.
if [ "$status" -ne 1 ]; then
    cat "$work/err.txt" >&2
    exit 1
fi
