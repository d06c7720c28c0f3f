#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test stage: the main suite first (its summary
# is the first signal), then the ARM check, the Python module and its notebooks, the WebAssembly
# build of the engine, the web page in a browser, the screens read over a real accessibility bus,
# the sanitizer suite, the thread sanitizer, fuzzing and the format check.
# Every stage runs even when an earlier one failed; the script fails if any of them failed.
set -uo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt) $(grep -v '^#' tools/test-packages.txt) || exit 1
tools/ensure-web-tools.sh || exit 1
install_seconds=$SECONDS

failed=()
timings=()
stage() {
    local name=$1
    shift
    echo "==== $name"
    local start=$SECONDS
    if "$@"; then
        echo "==== $name: passed ($((SECONDS - start)) s)"
    else
        echo "==== $name: FAILED ($((SECONDS - start)) s)"
        failed+=("$name")
    fi
    timings+=("$(printf '%-18s %5d s' "$name" $((SECONDS - start)))")
}
main_suite() {
    tools/build.sh && (cd build && ctest --output-on-failure -j "$(nproc)" --timeout 600)
}

stage "main suite" main_suite
stage "ARM check" tools/check-aarch64.sh
stage "Python module" tools/check-python.sh
stage "WebAssembly" tools/check-wasm.sh
stage "web page" tools/check-web.sh
stage "accessibility bus" tools/check-a11y-bus.sh
stage "sanitizers" tools/sanitize.sh
stage "thread sanitizer" tools/thread-sanitize.sh
stage "fuzzing" tools/fuzz.sh
stage "format" tools/check-format.sh

echo "Time of each stage (the packages' install before them: $install_seconds s):"
printf '  %s\n' "${timings[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed stages: ${failed[*]}"
    exit 1
fi
echo "Every stage passed."
