#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds and what it depends on.
# Usage: check-deb.sh BUILD_DIR APP_ID [hardened|unhardened] [page|no-page] [python|no-python]
# A build without the hardening flags (the sanitizers' build, a debug build) gives a package that
# is checked for what it holds, but not for the hardening and the clean lintian report that only
# the hardened release build gives. A build without the web page (no node, Emscripten or npm
# tools) is checked for the rest and ends with status 77: the page's place was not checked.
set -euo pipefail
build=$1
id=$2
kind=${3:-hardened}
page=${4:-page}
# A build without the Python module (the sanitizers') packages neither it nor its notebooks.
python=${5:-python}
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
    ./usr/share/mnemra-razu/translations/mnemra-razu_de.qm \
    ./usr/share/mnemra-razu/translations/mnemra-razu_fr.qm \
    ./usr/share/man/man1/mnemra-razu.1.gz \
    ./usr/share/doc/mnemra-razu/copyright \
    ./usr/share/doc/mnemra-razu/changelog.gz \
    ./usr/share/doc/mnemra-razu/lessons/README.md \
    ./usr/share/doc/mnemra-razu/lessons/01-orthogonal-hebb.md \
    ./usr/share/doc/mnemra-razu/lessons/pictures/orthogonal-hebb.png; do
    grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
done
if [ "$python" = python ]; then
    for path in ./usr/share/doc/mnemra-razu/notebooks/01-first-training.ipynb \
        ./usr/lib/python3/dist-packages/mnemra_razu/__init__.py; do
        grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
    done
    # The Python module's compiled part, for the python3 it was built for.
    grep -qE '^\./usr/lib/python3/dist-packages/mnemra_razu/_engine\.cpython-[0-9]+-.*\.so$' "$work/contents" ||
        fail "the Python module's compiled part is not in the package"
fi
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
# Qt's own texts of its buttons and dialogs in the student's language.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n"
for field in Maintainer Description Version Architecture; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the control field $field is empty"
done
[ "$(dpkg-deb -f "$deb" Package)" = mnemra-razu ] || fail "the package is not named mnemra-razu"

# Stripped: no symbol table, no debugging information, no needless section.
dpkg-deb -x "$deb" "$work/root"
sections=$(readelf -S --wide "$work/root/usr/bin/mnemra-razu")
if grep -qE '\.symtab|\.debug_' <<<"$sections"; then
    fail "usr/bin/mnemra-razu is not stripped"
fi
# Nor the compilers' notes, which nobody running the program needs.
if grep -qE '\.comment' <<<"$sections"; then
    fail "usr/bin/mnemra-razu keeps its .comment section"
fi

if [ "$kind" = hardened ]; then
    # Hardened as Debian builds its own programs: immediate binding under a read-only relocation
    # table, a position-independent program, and the C library's checked functions in use.
    # (Each listing is read whole first: grep -q ending the pipe early would fail it under pipefail.)
    program=$work/root/usr/bin/mnemra-razu
    dynamic=$(readelf -d --wide "$program")
    grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "mnemra-razu is not linked with -z now"
    segments=$(readelf -l --wide "$program")
    grep -q 'GNU_RELRO' <<<"$segments" || fail "mnemra-razu has no read-only relocations"
    header=$(readelf -h --wide "$program")
    grep -qE 'Type: +DYN' <<<"$header" || fail "mnemra-razu is not position-independent"
    symbols=$(readelf --dyn-syms --wide "$program")
    grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "mnemra-razu uses no checked function"
fi

# The licence the package states is the repository's, and the manual page reads without a
# warning from man (what lintian runs too).
grep -qxF 'License: Expat' "$work/root/usr/share/doc/mnemra-razu/copyright" || fail "copyright names no licence"
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$work/root/usr/share/man/man1/mnemra-razu.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page gives warnings: $man_warnings"

# The web page beside the installed lessons, where their links look for it: every link to it
# from an installed lesson page leads to the file in the package.
lessons=$work/root/usr/share/doc/mnemra-razu/lessons
if [ "$page" = page ]; then
    grep -qxF ./usr/share/doc/mnemra-razu/mnemra-razu.html "$work/contents" ||
        fail "./usr/share/doc/mnemra-razu/mnemra-razu.html is not in the package"
    grep -q '<script' "$work/root/usr/share/doc/mnemra-razu/mnemra-razu.html" ||
        fail "usr/share/doc/mnemra-razu/mnemra-razu.html holds no page"
    links=0
    for lesson in "$lessons"/*.md; do
        while IFS= read -r target; do
            links=$((links + 1))
            # Resolved as a browser resolves a relative link: by the names, not through links.
            [ -f "$(realpath -m -s "$lessons/${target%%#*}")" ] ||
                fail "$(basename "$lesson") links ${target%%#*}, which the package does not hold beside the lessons"
        done < <(grep -o '](\.\./mnemra-razu\.html[^)]*)' "$lesson" | sed 's/^](//; s/)$//')
    done
    [ "$links" -gt 0 ] || fail "no installed lesson links the web page"
    echo "the web page: $links links of the installed lessons open usr/share/doc/mnemra-razu/mnemra-razu.html"
fi

if [ "$kind" = hardened ]; then
    # What Debian's own checker says: every tag shown, down to the pedantic ones, and an error or a
    # warning fails the package.
    lintian_status=0
    lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
        lintian_status=$?
    sed 's/^/lintian: /' "$work/lintian.log"
    [ $lintian_status -eq 0 ] || fail "lintian reports errors or warnings (status $lintian_status)"
else
    echo "a build without the hardening flags: hardening and lintian not checked"
fi
if [ "$page" != page ]; then
    echo "built without the web page: its place beside the lessons not checked"
    exit 77
fi
echo "ok"
