#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang in build-fuzz/ and runs them side by side, each over
# its seed corpus for half of a bounded time: 60 seconds in all, or as many as the first argument says.
#   loader_fuzz    the training-file loader (model/fuzz), seeds model/fuzz/seeds and the examples
#   pipeline_fuzz  the whole batch pipeline (batch/fuzz), seeds batch/fuzz/seeds; it links Qt, so
#                  it is built by CMake in build-fuzz/pipeline (-DMNEMRA_FUZZ=ON)
# New inputs worth keeping collect in build-fuzz/corpus and build-fuzz/pipeline-corpus, so a
# later run goes on from there. An input that breaks a promise stops its run and is kept as
# build-fuzz/crash-* (build-fuzz/pipeline-crash-*); `build-fuzz/loader_fuzz FILE` or
# `build-fuzz/pipeline/bin/pipeline_fuzz FILE` replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
loader_seconds=$(( (seconds + 1) / 2 ))
pipeline_seconds=$(( seconds - loader_seconds ))
[ "$pipeline_seconds" -ge 1 ] || pipeline_seconds=1

out=build-fuzz
mkdir -p "$out/obj" "$out/corpus"
compile=(clang++)
command -v ccache >/dev/null 2>&1 && compile=(ccache clang++)
# Line tables are all a finding's stack needs (-gline-tables-only), here and in the pipeline.
flags=(-std=c++20 -O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all -Imodel -Wall -Wextra)
objects=()
for source in model/loader.cpp model/load_error.cpp model/worded.cpp model/network_state.cpp model/shortest_double.cpp model/fuzz/loader_fuzz.cpp; do
    object="$out/obj/$(basename "$source" .cpp).o"
    "${compile[@]}" "${flags[@]}" -c "$source" -o "$object"
    objects+=("$object")
done
clang++ "${flags[@]}" "${objects[@]}" -o "$out/loader_fuzz"

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$out/pipeline" -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DBUILD_TESTING=OFF -DMNEMRA_BUILD_BENCHMARKS=OFF -DMNEMRA_FUZZ=ON -DMNEMRA_WEB_PAGE=OFF >/dev/null
cmake --build "$out/pipeline" -j "$(nproc)" --target pipeline_fuzz >/dev/null
mkdir -p "$out/pipeline-corpus"

# One process each, ten seconds at most per input, both at once (each fuzzer is one thread, and the
# machine has two cores at least). Only the summaries and any finding are shown, not every new
# input. The loader takes inputs up to twice the largest example; the pipeline's inputs are kept
# small, since each is trained, reported and saved.
"$out/loader_fuzz" -max_total_time="$loader_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=model/fuzz/loader.dict -artifact_prefix="$out/" -print_final_stats=1 \
    "$out/corpus" model/fuzz/seeds examples >"$out/last-run.log" 2>&1 &
loader=$!
# libFuzzer looks for leaks after every input, where fontconfig's own show (tools/lsan-suppressions.txt).
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0" \
"$out/pipeline/bin/pipeline_fuzz" -max_total_time="$pipeline_seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -dict=batch/fuzz/pipeline.dict -artifact_prefix="$out/pipeline-" -print_final_stats=1 \
    "$out/pipeline-corpus" batch/fuzz/seeds >"$out/last-pipeline-run.log" 2>&1 &
pipeline=$!
status=0
wait "$loader" || status=$?
wait "$pipeline" || status=$?
for log in "$out/last-run.log" "$out/last-pipeline-run.log"; do
    echo "== $log"
    sed -e '/^#[0-9]/d' -e '/Recommended dictionary/,/End of recommended dictionary/d' "$log"
done
exit "$status"
