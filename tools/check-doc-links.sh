#!/usr/bin/env bash
# Every relative link of the given Markdown pages must lead somewhere: the file or folder it names
# must exist, and an anchor (#...) must be a heading of the page it points into, as the forge
# makes a heading's anchor (lower case, punctuation dropped, spaces as hyphens, a repeated heading
# numbered -1, -2, ...). The pages were split from one, and a moved section leaves links behind
# that nothing else notices.
#
#   tools/check-doc-links.sh [--hub HUB.md]... PAGE.md...
#
# With --hub, each PAGE must also be linked from each HUB (a hub is checked as a page too, and
# need not link itself): a page that only a search finds is as lost as a broken link.
#
# Links in code (indented or fenced blocks, `spans`) are text, not links. Addresses with a scheme
# (https:, mailto:) are not checked; nor is the web page the lessons link to (../mnemra-razu.html,
# built beside an installed copy of the book), which the lessons test follows itself.
# Prints one line a broken link (PAGE:LINE: TARGET: why) and fails when there is any.
# Plain bash with no process a line: it reads a few thousand lines in well under a second.
set -euo pipefail

hubs=()
while [ "${1:-}" = --hub ] && [ $# -ge 2 ]; do
    hubs+=("$2")
    shift 2
done
if [ $# -eq 0 ]; then
    echo "usage: $0 [--hub HUB.md]... PAGE.md..." >&2
    exit 2
fi
pages=("$@")
for hub in "${hubs[@]}"; do
    [[ " ${pages[*]} " == *" $hub "* ]] || pages+=("$hub")
done

# The files each hub links to, by their full paths, each between newlines.
declare -A linked=()

# The anchors of each page read so far, each between newlines, by the page's path.
declare -A anchors=()

read_anchors() {
    local page=$1 fenced=0 line slug list=$'\n'
    local -A seen=()
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ "$line" == '```'* ]]; then
            fenced=$((1 - fenced))
            continue
        fi
        [ "$fenced" -eq 1 ] && continue
        [[ "$line" =~ ^#{1,6}[[:space:]]+(.*)$ ]] || continue
        slug=${BASH_REMATCH[1],,}
        slug=${slug//[^[:alnum:] _-]/}
        slug=${slug// /-}
        if [ -n "${seen[$slug]+x}" ]; then
            seen[$slug]=$((seen[$slug] + 1))
            list+="$slug-${seen[$slug]}"$'\n'
        else
            seen[$slug]=0
            list+="$slug"$'\n'
        fi
    done <"$page"
    anchors[$page]=$list
}

broken=0 checked=0
report() {
    printf '%s:%s: %s: %s\n' "$1" "$2" "$3" "$4"
    broken=$((broken + 1))
}

check_link() {
    local page=$1 number=$2 target=$3 path anchor="" file
    target=${target%% *} # a title after the address
    case "$target" in
        *://* | mailto:*) return ;;
    esac
    path=${target%%#*}
    [[ "$target" == *'#'* ]] && anchor=${target#*#}
    [[ "$path" == */mnemra-razu.html || "$path" == mnemra-razu.html ]] && return
    checked=$((checked + 1))
    if [ -z "$path" ]; then
        file=$page
    else
        [[ "$page" == */* ]] && file=${page%/*}/$path || file=$path
    fi
    if [ ! -e "$file" ]; then
        report "$page" "$number" "$target" "no such file"
        return
    fi
    [ -n "${linked[$page]+x}" ] && linked[$page]+=$(realpath -- "$file")$'\n'
    [ -z "$anchor" ] && return
    if [ -d "$file" ] || [[ "$file" != *.md ]]; then
        report "$page" "$number" "$target" "an anchor into something that is no page"
        return
    fi
    [ -n "${anchors[$file]+x}" ] || read_anchors "$file"
    if [[ "${anchors[$file]}" != *$'\n'"$anchor"$'\n'* ]]; then
        report "$page" "$number" "$target" "no heading of $file has that anchor"
    fi
}

for hub in "${hubs[@]}"; do
    linked[$hub]=$'\n'
done
for page in "${pages[@]}"; do
    if [ ! -f "$page" ]; then
        report "$page" 0 "$page" "no such page"
        continue
    fi
    number=0 fenced=0 code=0 blank=1
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        if [[ "$line" == '```'* ]]; then
            fenced=$((1 - fenced))
            continue
        fi
        [ "$fenced" -eq 1 ] && continue
        # An indented line after a blank line (or after code) is code; right after text it goes
        # on with that text, as a list item's second line does.
        if [[ "$line" =~ ^(\ {4}|$'\t') ]] && [ $((blank + code)) -gt 0 ]; then
            code=1 blank=0
            continue
        fi
        code=0 blank=0
        if [[ "$line" =~ ^[[:space:]]*$ ]]; then
            blank=1
            continue
        fi
        # Code spans are text.
        text=$line
        while [[ "$text" =~ ^([^\`]*)\`[^\`]*\`(.*)$ ]]; do
            text=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
        done
        while [[ "$text" =~ \]\(([^\)]*)\)(.*)$ ]]; do
            text=${BASH_REMATCH[2]}
            check_link "$page" "$number" "${BASH_REMATCH[1]}"
        done
    done <"$page"
done

for hub in "${hubs[@]}"; do
    [ -f "$hub" ] || continue
    for page in "${pages[@]}"; do
        [ -f "$page" ] || continue
        whole=$(realpath -- "$page")
        [ "$whole" = "$(realpath -- "$hub")" ] && continue
        if [[ "${linked[$hub]}" != *$'\n'"$whole"$'\n'* ]]; then
            report "$hub" 0 "$page" "no link of this page leads there"
        fi
    done
done

if [ "$broken" -gt 0 ]; then
    echo "$broken broken link(s)"
    exit 1
fi
echo "all $checked links of ${#pages[@]} page(s) lead somewhere${hubs:+, and ${#hubs[@]} hub(s) link every page}"
