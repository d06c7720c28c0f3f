#!/usr/bin/env bash
# Configures build/ and builds everything with both cores. In CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -DMNEMRA_WERROR="$werror" >/dev/null
cmake --build build -j "$(nproc)"
