#!/usr/bin/env bash
# Every C++ file the repository tracks against the project's .clang-format: names each file that
# differs and fails. `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || true)
if [ -z "$format" ]; then
    echo "clang-format is not installed (it comes with tools/test-packages.txt)." >&2
    exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.inc' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print)
status=0
for file in "${files[@]}"; do
    if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "differs from .clang-format: $file"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "${#files[@]} C++ files match .clang-format."
exit "$status"
