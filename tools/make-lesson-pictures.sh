#!/usr/bin/env bash
# Makes the lesson book's pictures anew, after a change that moves their numbers: runs each page
# of docs/lessons/ as lessons_test does (its ```sh blocks, in a fresh folder holding copies of the
# examples) and copies every picture a page shows, docs/lessons/pictures/NAME.png, with the CSV
# of its numbers, NAME.csv, from what the commands wrote. The pictures and CSVs are committed;
# lessons_test fails while a CSV differs from what the program writes now.
#   tools/make-lesson-pictures.sh [BUILD_DIR]      (default build/, after its program is built)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bin=$(cd "${1:-build}/bin" && pwd)
[ -x "$bin/mnemra-razu" ] || { echo "No program at $bin/mnemra-razu: build it first." >&2; exit 1; }
mkdir -p docs/lessons/pictures
export PATH="$bin:$PATH" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

for page in docs/lessons/*.md; do
    [ "$(basename "$page")" = README.md ] && continue
    pictures=$(grep -o '](pictures/[^)/]*\.png)' "$page" | sed 's|^](pictures/||; s|\.png)$||' | sort -u) || true
    [ -n "$pictures" ] || continue
    work=$(mktemp -d)
    cp examples/*.net "$work/"
    # Each block in a file of its own, in page order; a block may expect a status other than 0.
    awk -v dir="$work" '
        /^```sh[ \t]*$/ { n++; out = sprintf("%s/block-%03d.sh", dir, n); inblock = 1; next }
        inblock && /^```[ \t]*$/ { inblock = 0; close(out); next }
        inblock { print > out }' "$page"
    for block in "$work"/block-*.sh; do
        expected=$(sed -n 's/^#[[:space:]]*exit status:[[:space:]]*\([0-9]*\)[[:space:]]*$/\1/p' "$block")
        status=0
        (cd "$work" && sh -e "$block" >/dev/null 2>&1) || status=$?
        if [ "$status" != "${expected:-0}" ]; then
            echo "$page: $(basename "$block") ended with status $status, not ${expected:-0}" >&2
            exit 1
        fi
    done
    for name in $pictures; do
        cp "$work/$name.png" "$work/$name.csv" "$root/docs/lessons/pictures/"
        echo "docs/lessons/pictures/$name.png"
    done
    rm -rf "$work"
done
