#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in examples/.
#   ./run.sh --web [--port N]   builds the web page and serves it on 127.0.0.1 (see docs/web-page.md)
#   ./run.sh --notebook [--port N]  builds the Python module and starts Jupyter on 127.0.0.1 in
#                               docs/notebooks (see docs/python.md)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    shift
    # node builds and serves the page; emscripten compiles the engine to WebAssembly
    tools/ensure-packages.sh nodejs emscripten
    tools/build-web.sh
    exec node web/serve.mjs build-web/site "$@"
fi
if [ "${1:-}" = --notebook ]; then
    shift
    port=8888
    if [ "${1:-}" = --port ]; then
        port=${2:?--port needs a number}
        shift 2
    fi
    tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt) jupyter-notebook python3-ipykernel
    tools/build.sh program
    cmake --build build -j "$(nproc)" --target mnemra_python
    # The module from the build tree, for Debian's interpreter and the kernels it starts.
    export PYTHONPATH="$PWD/build/python${PYTHONPATH:+:$PYTHONPATH}"
    export PYDEVD_DISABLE_FILE_VALIDATION=1
    echo "The notebooks: http://127.0.0.1:$port/ (the address with its token follows; Ctrl+C ends Jupyter)"
    cd docs/notebooks
    # Jupyter refuses to start for root unless told; a container or a lab machine may be root only.
    as_root=()
    [ "$(id -u)" = 0 ] && as_root=(--allow-root)
    exec /usr/bin/python3 -m notebook --ip=127.0.0.1 --port="$port" --no-browser --notebook-dir=. "${as_root[@]}"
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
