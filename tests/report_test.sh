#!/usr/bin/env bash
# tessivar-cli report run as a script runs it, and its page opened in
# headless Chromium: the table, the escaping, the sorting, no console errors;
# a long page read as a screen reader reads it.
#   report_test.sh TESSIVAR_CLI AVFGEN
set -uo pipefail
cli=$1
avfgen=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in chromium /usr/bin/chromedriver; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import selenium' 2> /dev/null || { echo "SKIPPED: python3-selenium is not installed"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

mkdir -p "$tmp/archive/folder.avf" "$tmp/pages"
"$avfgen" "$tmp/archive/good.avf" --width 8 --height 6 --frames 30 > /dev/null
"$avfgen" "$tmp/archive/<img src=x onerror=alert(1)>.avf" --width 8 --height 6 --frames 12 > /dev/null
"$avfgen" "$tmp/archive/fewer.avf" --width 8 --height 6 --frames 9 --written 4 > /dev/null
printf 'no signature here' > "$tmp/archive/notes.avf"
# Two spaces side by side: the table shows both.
"$avfgen" "$tmp/archive/two  spaces.avf" --width 8 --height 6 --frames 3 > /dev/null
# A name of 230 characters: folders, then one part far wider than its column.
long="archive/$(printf 'deep%.0s/' 1 2 3 4 5)$(printf 'x%.0s' $(seq 1 193)).avf"
mkdir -p "$tmp/$(dirname "$long")"
"$avfgen" "$tmp/$long" --width 8 --height 6 --frames 3 > /dev/null
files=(archive/good.avf "archive/<img src=x onerror=alert(1)>.avf" archive/fewer.avf archive/notes.avf
       archive/folder.avf archive/missing.avf "$long" "archive/two  spaces.avf")

cd "$tmp"
"$cli" report -o pages/catalogue.html "${files[@]}" > out 2> err
check "the page is written, whatever the files' verdicts (status 0)" test $? -eq 0
check "the links lead from the page's folder to the files" grep -q 'href="../archive/%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E.avf"' pages/catalogue.html
check "no markup of a name comes through" test "$(grep -c '<img' pages/catalogue.html)" -eq 0
check "a name 230 characters long" test "${#long}" -eq 230
check "durations read as minutes and seconds" grep -q '>0:08.0<' pages/catalogue.html
check "the page needs no other file" test "$(grep -Ec '(src|href)="(https?:|//)' pages/catalogue.html)" -eq 0

# A page that cannot be written: the system's words, status 1, nothing left.
"$cli" report -o /proc/catalogue.html archive/good.avf > out 2> err
status=$?
check "an unwritable page gives status 1" test "$status" -eq 1
check "and says why" grep -q "^tessivar-cli: /proc/catalogue.html: " err
check "and leaves nothing" test ! -e /proc/catalogue.html

/usr/bin/python3 "$here/report_browser_check.py" "$tmp/pages/catalogue.html" "$tmp/shot.png" "${files[@]}"
check "the page works in Chromium" test $? -eq 0

# A page held against a manifest that one file no longer matches: a digest
# column, and a verdict that quotes two digests.
{ printf '%064d  good.avf\n' 0; (cd archive && sha256sum fewer.avf); } > archive/SHA256SUMS
"$cli" report --manifest archive/SHA256SUMS --checksum sha256 -o pages/manifest.html archive/good.avf archive/fewer.avf \
    archive/notes.avf "$long" > out 2> err
check "a page held against a manifest is written, its findings giving status 1" test $? -eq 1
check "with a digest column" grep -q '>sha256</th>' pages/manifest.html
check "and the verdict of a file that differs" grep -q 'title="checksum-mismatch"' pages/manifest.html
/usr/bin/python3 "$here/report_layout_check.py" "$tmp/pages/catalogue.html" "$tmp/pages/manifest.html"
check "the tables keep their columns in narrow and wide windows, in two fonts" test $? -eq 0

# A page of 10,000 files (names of ten small videos, each of its own size)
# sorted in Chromium: the time is printed, to be read; the order is checked.
mkdir "$tmp/big"
for i in $(seq 0 9); do "$avfgen" "$tmp/big/$i.avf" --width 8 --height 6 --frames $((3 + i)) > /dev/null; done
for i in $(seq 10 9999); do ln "$tmp/big/$((i % 10)).avf" "$tmp/big/$i.avf"; done
"$cli" report -r big -o pages/big.html 2> /dev/null
check "a page of 10,000 files is written" test "$(grep -c '<tr' pages/big.html)" -eq 10001
/usr/bin/python3 "$here/report_sort_timing.py" "$tmp/pages/big.html"
check "a page of 10,000 files sorts in order" test $? -eq 0
# 200 of them: a page four windows long, read as a screen reader reads it;
# and pages at a block's edges.
"$cli" report -o pages/long.html big/1??.avf big/2??.avf 2> /dev/null
/usr/bin/python3 "$here/report_long_page_check.py" "$tmp/pages/long.html" "$cli" "$tmp/big"
check "a page longer than the window is read whole, and blocks keep their rows" test $? -eq 0
[ "$failures" -eq 0 ]
