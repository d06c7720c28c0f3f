#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in examples/.
#   ./run.sh --web [--port N]   builds the web page and serves it on 127.0.0.1 (see docs/web-page.md)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    shift
    # node builds and serves the page; emscripten compiles the engine to WebAssembly
    tools/ensure-packages.sh nodejs emscripten
    tools/build-web.sh
    exec node web/serve.mjs build-web/site "$@"
fi
tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt)
tools/build.sh program

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Mnemra Razu is a desktop program: run ./run.sh inside a graphical session." >&2
    exit 1
fi
cd examples
exec ../build/bin/mnemra-razu
