#!/usr/bin/env bash
# Every text of the window that goes through tr(), and every problem's
# words, is in the committed translation template: lupdate is run over ui/,
# app/ and the problem words into a file of its
# own, and each of its texts is looked for in translations/tessivar.ts.
#   translations_test.sh LUPDATE ROOT
set -euo pipefail
lupdate=$1
root=$2
[ -x "$lupdate" ] || { echo "lupdate not found: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$root" && "$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=PROBLEM_WORDS \
    ui app analysis/problem_words.h -ts "$work/current.ts")
python3 - "$work/current.ts" "$root/translations/tessivar.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

def texts(path):
    found = set()
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found.add((name, message.findtext('source')))
    return found

current, committed = texts(sys.argv[1]), texts(sys.argv[2])
missing = sorted(current - committed)
for context, source in missing:
    print(f'not in translations/tessivar.ts: {context}: {source!r}')
if missing:
    print('run: cmake --build build --target update-translations')
    sys.exit(1)
print(f'{len(current)} texts, all in the template')
PY
