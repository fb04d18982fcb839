#!/usr/bin/env bash
# The window program's terminal text under a locale whose character set is
# not UTF-8: --help and a usage error in that set. Under ja_JP.eucJP the
# Japanese help, as EUC-JP bytes; under a Latin-1 locale Polish
# transliterated, and Japanese, which Latin-1 cannot hold, in English. The
# locales are made here with localedef, into a folder of the test's own
# (LOCPATH), unless the system has them.
#   window_charset_test.sh TESSIVAR
set -uo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Each locale made into $tmp/locales, or taken from the system's.
locales=(ja_JP.eucJP:ja_JP:EUC-JP en_US.ISO-8859-1:en_US:ISO-8859-1)
mkdir "$tmp/locales"
for entry in "${locales[@]}"; do
    IFS=: read -r name source charmap <<< "$entry"
    if ! localedef -i "$source" -f "$charmap" "$tmp/locales/$name" 2> "$tmp/localedef.log"; then
        normalised=$(echo "$name" | tr 'A-Z' 'a-z' | tr -d -- '-')
        if ! locale -a | tr 'A-Z' 'a-z' | tr -d -- '-' | grep -qx "$normalised"; then
            echo "SKIPPED: $name is not installed and localedef could not make it: $(tail -1 "$tmp/localedef.log")"
            exit 77
        fi
    fi
done

failed=0
fail() {
    echo "FAILED: $1"
    failed=1
}

# The program's standard output and error under locale $1, LANGUAGE $2.
run() {
    env -i PATH="$PATH" LOCPATH="$tmp/locales" LANG="$1" LANGUAGE="$2" "$program" "${@:3}"
}

reference=$(env -i PATH="$PATH" LANGUAGE=ja LANG=C.UTF-8 "$program" --help)
english=$(env -i PATH="$PATH" LANG=C "$program" --help)
[ -n "$reference" ] && [ "$reference" != "$english" ] || fail "no Japanese help under C.UTF-8"

# EUC-JP, and every byte of it: iconv fails on bytes that are not.
run ja_JP.eucJP "" --help > "$tmp/help.euc" || fail "--help under ja_JP.eucJP failed"
if ! decoded=$(iconv -f EUC-JP -t UTF-8 "$tmp/help.euc"); then
    fail "--help under ja_JP.eucJP is not EUC-JP"
elif [ "$decoded" != "$reference" ]; then
    fail "--help under ja_JP.eucJP is not the Japanese help: $decoded"
fi
if iconv -f UTF-8 -t UTF-8 "$tmp/help.euc" > /dev/null 2>&1; then
    fail "--help under ja_JP.eucJP is in UTF-8"
fi

# A usage error on standard error, the option's own bytes kept.
run ja_JP.eucJP "" --bogus 2> "$tmp/error.euc"
[ $? -eq 2 ] || fail "--bogus under ja_JP.eucJP: exit status not 2"
reference_error=$(env -i PATH="$PATH" LANGUAGE=ja LANG=C.UTF-8 "$program" --bogus 2>&1)
decoded=$(iconv -f EUC-JP -t UTF-8 "$tmp/error.euc") || fail "the usage error under ja_JP.eucJP is not EUC-JP"
[ "$decoded" = "$reference_error" ] || fail "the usage error under ja_JP.eucJP: $decoded"

# Latin-1: Polish's letters that it lacks transliterated; Japanese in English.
first=$(run en_US.ISO-8859-1 pl --help | head -1 | iconv -f ISO-8859-1 -t UTF-8)
[ "$first" = "Uzycie: tessivar [PLIK]" ] || fail "Polish under Latin-1: $first"
latin=$(run en_US.ISO-8859-1 ja --help)
[ "$latin" = "$english" ] || fail "Japanese under Latin-1 is not the English help: $latin"

[ "$failed" -eq 0 ] && echo "--help and a usage error in EUC-JP, and in Latin-1 transliterated or in English"
exit "$failed"
