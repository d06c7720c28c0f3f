#!/usr/bin/env bash
# The Python module (python/) against batch mode: builds the module and the program in build/
# (the main suite's build, so only what changed), then runs its pytest tests with Debian's
# interpreter: the same bytes as batch mode for every example and both rules, the refusals, an
# interrupt, and every notebook of docs/notebooks executed from top to bottom.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/CMakeCache.txt ] || tools/build.sh
cmake --build build -j "$(nproc)" --target mnemra_python mnemra-razu
export PYTHONPATH="$PWD/build/python${PYTHONPATH:+:$PYTHONPATH}"
export MNEMRA_RAZU_PROGRAM="$PWD/build/bin/mnemra-razu"
export PYDEVD_DISABLE_FILE_VALIDATION=1
cd python/tests
# Debian's python3: another first on the PATH may lack numpy.
exec /usr/bin/python3 -m pytest -q -p no:cacheprovider .
