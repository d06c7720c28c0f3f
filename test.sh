#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt) $(grep -v '^#' tools/test-packages.txt)
tools/build.sh
tools/check-aarch64.sh
tools/sanitize.sh
tools/fuzz.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
