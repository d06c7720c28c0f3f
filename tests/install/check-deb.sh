#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds and what it depends on.
# Usage: check-deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
for path in \
    ./usr/bin/mnemra-razu \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/16x16/apps/$id.png" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    ./usr/share/mnemra-razu/examples/README.md \
    ./usr/share/mnemra-razu/examples/xor.net \
    ./usr/share/mnemra-razu/examples/large.net \
    ./usr/share/doc/mnemra-razu/lessons/README.md \
    ./usr/share/doc/mnemra-razu/lessons/01-orthogonal-hebb.md \
    ./usr/share/doc/mnemra-razu/lessons/pictures/orthogonal-hebb.png; do
    grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
done
# The package manager removes a package: the uninstaller, its tool and its log stay out.
if grep -E 'lib/mnemra-razu|/uninstall$|ST6UNST' "$work/contents"; then
    fail "the uninstaller's files are in the package"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Worked out from the libraries, and the two that no library names.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6printsupport6 libqt6svg6 \
    fonts-liberation qt6-qpa-plugins; do
    sed -E 's/ \([^)]*\)//g; s/, /\n/g' <<<"$depends" | grep -qxF "$package" || fail "Depends lacks $package"
done
for field in Maintainer Description Version Architecture; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the control field $field is empty"
done
[ "$(dpkg-deb -f "$deb" Package)" = mnemra-razu ] || fail "the package is not named mnemra-razu"

# Stripped: no symbol table, no debugging information.
dpkg-deb -x "$deb" "$work/root"
sections=$(readelf -S --wide "$work/root/usr/bin/mnemra-razu")
if grep -qE '\.symtab|\.debug_' <<<"$sections"; then
    fail "usr/bin/mnemra-razu is not stripped"
fi
echo "ok"
