#!/usr/bin/env bash
# Fails when a configured build read a CMake package that the listed Debian packages do not pull
# in through hard dependencies. The install scripts use --no-install-recommends, so on a fresh
# machine only the Depends/Pre-Depends closure of the lists is certain to be there; a package
# that merely happens to be installed here must not let the build pass. The same holds for the
# programs the tests run outside the build (the browser, node, faketime): each --file names one.
# Usage: tools/check-package-closure.sh [--file PATH]... CMakeCache.txt LIST...
set -euo pipefail

files=()
while [ $# -gt 0 ] && [ "$1" = --file ]; do
    [ $# -ge 2 ] || { echo "--file needs a path" >&2; exit 2; }
    files+=("$2")
    shift 2
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [--file PATH]... CMakeCache.txt LIST..." >&2
    exit 2
fi
cache=$1
shift

listed=()
for list in "$@"; do
    while read -r pkg _; do
        [ -n "$pkg" ] && [ "${pkg:0:1}" != "#" ] && listed+=("$pkg")
    done <"$list"
done
[ ${#listed[@]} -gt 0 ] || { echo "no packages listed in: $*" >&2; exit 2; }

# Every package the listed ones reach through Depends and Pre-Depends (virtual names in <>).
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${listed[@]}" | grep -v '^ ' | sed 's/:.*//' | sort -u)

# The Debian packages owning the configuration of CMake package NAME in DIR (none if it has none).
owner_of_config() {
    local name=$1 dir=$2 config
    for config in "$dir/${name}Config.cmake" "$dir/${name,,}-config.cmake" ""; do
        [ -f "$config" ] && break
    done
    [ -n "$config" ] || return 0
    dpkg -S "$(realpath "$config")" 2>/dev/null | sed 's/: .*//; s/, /\n/g; s/:[a-z0-9]*$//mg' || true
}

checked=0
missing=0
while IFS= read -r line; do
    name=${line%%_DIR:PATH=*}
    dir=${line#*_DIR:PATH=}
    case $dir in /usr/*) ;; *) continue ;; esac
    [ -d "$dir" ] || continue
    owners=$(owner_of_config "$name" "$dir")
    [ -n "$owners" ] || continue
    checked=$((checked + 1))
    found=no
    for owner in $owners; do
        grep -qxF "$owner" <<<"$closure" && found=yes
    done
    if [ $found = no ]; then
        echo "MISSING: CMake package $name ($dir) comes from $(echo $owners), which $* do not pull in" >&2
        missing=$((missing + 1))
    fi
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache")

# A program the tests run: the package that owns the file itself (after links, as dpkg records
# the file where it is) must be in the closure.
for file in "${files[@]}"; do
    checked=$((checked + 1))
    if [ ! -e "$file" ]; then
        echo "MISSING: $file is not installed; the lists $* must bring it" >&2
        missing=$((missing + 1))
        continue
    fi
    owners=$( (dpkg -S "$file" 2>/dev/null || dpkg -S "$(realpath "$file")" 2>/dev/null || true) |
        sed 's/: .*//; s/, /\n/g; s/:[a-z0-9]*$//mg')
    found=no
    for owner in $owners; do
        grep -qxF "$owner" <<<"$closure" && found=yes
    done
    if [ $found = no ]; then
        echo "MISSING: $file comes from ${owners:-no Debian package}, which $* do not pull in" >&2
        missing=$((missing + 1))
    fi
done

if [ $checked -eq 0 ]; then
    echo "no CMake package from /usr found in $cache: nothing was checked" >&2
    exit 1
fi
if [ $missing -gt 0 ]; then
    echo "$missing of $checked CMake packages and programs are not pulled in by ${listed[*]}" >&2
    exit 1
fi
echo "all $checked CMake packages read by the build and programs the tests run come with: ${listed[*]}"
