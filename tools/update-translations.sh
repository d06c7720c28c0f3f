#!/usr/bin/env bash
# Brings the .ts files up to date with the texts marked in the program's sources: new texts come
# in unfinished, texts no longer in the code are dropped, the rest keep their translations.
#   tools/update-translations.sh              updates translations/*.ts in place
#   tools/update-translations.sh --into DIR   updates copies in DIR, leaving the sources alone
#                                             (the completeness test reads those)
# Also through the build: cmake --build build --target update_translations
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
        [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate=$candidate; break; }
    done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (package qt6-l10n-tools)" >&2; exit 1; }

into=""
if [ "${1:-}" = --into ]; then
    into=${2:?--into needs a folder}
fi

# The program's own sources: every folder's code, less tests, test support, fuzz targets and
# benchmarks, which show the student nothing; the uninstaller is a program of its own.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t sources < <(find . \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||')
fi
filtered=()
for f in "${sources[@]}"; do
    case $f in
        */tests/* | tests/* | */testing/* | */fuzz/* | bench/* | uninstall/* | build*/*) ;;
        *) filtered+=("$f") ;;
    esac
done

ts_files=()
for ts in translations/mnemra-razu_*.ts; do
    if [ -n "$into" ]; then
        mkdir -p "$into"
        cp "$ts" "$into/"
        ts_files+=("$into/$(basename "$ts")")
    else
        ts_files+=("$ts")
    fi
done

list=$(mktemp)
trap 'rm -f "$list"' EXIT
printf '%s\n' "${filtered[@]}" >"$list"
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines "@$list" -ts "${ts_files[@]}"
