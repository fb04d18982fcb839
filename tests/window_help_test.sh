#!/usr/bin/env bash
# What the window program writes to a terminal, in each language it ships
# (translations/tessivar_LANG.ts) and in English: --help in the language
# asked for, every line of it at most 80 columns wide, a CJK character
# counted as two.
#   window_help_test.sh TESSIVAR ROOT
set -uo pipefail
program=$1
root=$2

failed=0
fail() {
    echo "FAILED: $1"
    failed=1
}

# The help under LANGUAGE=$1 (C.UTF-8 is always there, and takes LANGUAGE).
help_in() {
    env -i PATH="$PATH" LANGUAGE="$1" LANG=C.UTF-8 "$program" --help
}

english=$(env -i PATH="$PATH" LANG=C "$program" --help) || fail "--help under C"
languages=(en)
for ts in "$root"/translations/tessivar_*.ts; do
    name=${ts##*/tessivar_}
    languages+=("${name%.ts}")
done
[ ${#languages[@]} -gt 1 ] || fail "no language found in $root/translations"
for language in "${languages[@]}"; do
    if ! text=$(help_in "$language"); then
        fail "$language: --help failed"
        continue
    fi
    if [ "$language" = en ]; then
        [ "$text" = "$english" ] || fail "en: --help is not the C locale's"
    else
        [ "$text" != "$english" ] || fail "$language: --help is in English"
    fi
    wide=$(printf '%s\n' "$text" | python3 -c '
import sys, unicodedata
def columns(line):
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in "WF" else 1
               for c in line)
for number, line in enumerate(sys.stdin.read().splitlines(), 1):
    if columns(line) > 80:
        print(f"line {number}, {columns(line)} columns: {line}")
')
    [ -z "$wide" ] || fail "$language: wider than 80 columns: $wide"
done

[ "$failed" -eq 0 ] && echo "--help within 80 columns in ${languages[*]}"
exit "$failed"
