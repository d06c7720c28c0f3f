#!/usr/bin/env bash
# Every relative link of the given Markdown pages must lead somewhere: the file or folder it names
# must exist, and an anchor (#...) must be a heading of the page it points into, as the forge
# makes a heading's anchor (lower case, punctuation dropped, spaces as hyphens, a repeated heading
# numbered -1, -2, ...). The pages were split from one, and a moved section leaves links behind
# that nothing else notices.
#
#   tools/check-doc-links.sh PAGE.md...
#
# Links in code (indented or fenced blocks, `spans`) are text, not links. Addresses with a scheme
# (https:, mailto:) are not checked; nor is the web page the lessons link to (../mnemra-razu.html,
# built beside an installed copy of the book), which the lessons test follows itself.
# Prints one line a broken link (PAGE:LINE: TARGET: why) and fails when there is any.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 PAGE.md..." >&2
    exit 2
fi

# The anchors of a page's headings, one a line, in the forge's form.
anchors_of() {
    local page=$1 fenced=0 line slug
    declare -A seen=()
    while IFS= read -r line || [ -n "$line" ]; do
        case "$line" in
            '```'*) fenced=$((1 - fenced)); continue ;;
        esac
        [ "$fenced" -eq 1 ] && continue
        [[ "$line" =~ ^#{1,6}[[:space:]]+(.*)$ ]] || continue
        slug=${BASH_REMATCH[1]}
        slug=${slug,,}
        slug=$(printf '%s' "$slug" | sed -e 's/[^[:alnum:] _-]//g' -e 's/ /-/g')
        if [ -n "${seen[$slug]+x}" ]; then
            seen[$slug]=$((seen[$slug] + 1))
            printf '%s\n' "$slug-${seen[$slug]}"
        else
            seen[$slug]=0
            printf '%s\n' "$slug"
        fi
    done <"$page"
}

broken=0 checked=0
report() {
    printf '%s:%s: %s: %s\n' "$1" "$2" "$3" "$4"
    broken=$((broken + 1))
}

for page in "$@"; do
    if [ ! -f "$page" ]; then
        report "$page" 0 "$page" "no such page"
        continue
    fi
    folder=$(dirname "$page")
    number=0 fenced=0 code=0 blank=1
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        case "$line" in
            '```'*) fenced=$((1 - fenced)); continue ;;
        esac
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
        text=$(printf '%s' "$line" | sed -e 's/`[^`]*`//g')
        while IFS= read -r target; do
            [ -z "$target" ] && continue
            target=${target#](}
            target=${target%)}
            target=${target%% *}   # a title after the address
            case "$target" in
                *://* | mailto:*) continue ;;
            esac
            path=${target%%#*}
            anchor=""
            [[ "$target" == *'#'* ]] && anchor=${target#*#}
            [[ "$path" == */mnemra-razu.html || "$path" == mnemra-razu.html ]] && continue
            checked=$((checked + 1))
            if [ -z "$path" ]; then
                file=$page
            else
                file=$folder/$path
            fi
            if [ ! -e "$file" ]; then
                report "$page" "$number" "$target" "no such file"
                continue
            fi
            if [ -n "$anchor" ]; then
                if [ -d "$file" ] || [[ "$file" != *.md ]]; then
                    report "$page" "$number" "$target" "an anchor into something that is no page"
                elif ! grep -qxF -- "$anchor" <<<"$(anchors_of "$file")"; then
                    report "$page" "$number" "$target" "no heading of $file has that anchor"
                fi
            fi
        done < <(printf '%s' "$text" | grep -o '\]([^)]*)' || true)
    done <"$page"
done

if [ "$broken" -gt 0 ]; then
    echo "$broken broken link(s)"
    exit 1
fi
echo "all $checked links of $# page(s) lead somewhere"
