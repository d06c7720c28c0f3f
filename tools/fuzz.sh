#!/usr/bin/env bash
# Builds the training-file loader's libFuzzer target with clang in build-fuzz/ and runs it over
# the seed corpus (model/fuzz/seeds and the examples) for a bounded time: 60 seconds, or as many
# as the first argument says. New inputs worth keeping collect in build-fuzz/corpus, so a later
# run goes on from there. An input that breaks one of the loader's promises stops the run and is
# kept as build-fuzz/crash-*; `build-fuzz/loader_fuzz FILE` replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

out=build-fuzz
mkdir -p "$out/obj" "$out/corpus"
compile=(clang++)
command -v ccache >/dev/null 2>&1 && compile=(ccache clang++)
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all -Imodel -Wall -Wextra)
objects=()
for source in model/loader.cpp model/network_state.cpp model/fuzz/loader_fuzz.cpp; do
    object="$out/obj/$(basename "$source" .cpp).o"
    "${compile[@]}" "${flags[@]}" -c "$source" -o "$object"
    objects+=("$object")
done
clang++ "${flags[@]}" "${objects[@]}" -o "$out/loader_fuzz"

# One process, ten seconds at most per input, inputs up to twice the largest example. Only the
# summary and any finding are shown, not every new input.
status=0
"$out/loader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=model/fuzz/loader.dict -artifact_prefix="$out/" -print_final_stats=1 \
    "$out/corpus" model/fuzz/seeds examples >"$out/last-run.log" 2>&1 || status=$?
sed -e '/^#[0-9]/d' -e '/Recommended dictionary/,/End of recommended dictionary/d' "$out/last-run.log"
exit "$status"
