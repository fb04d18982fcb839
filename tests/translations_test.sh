#!/usr/bin/env bash
# The translations: every text of the window that goes through tr(), and
# the words of every problem and of the summary line, is in the committed
# template (lupdate is run over ui/, app/ and those words into a file of its
# own, and each of its texts is looked for in translations/tessivar.ts); and each shipped
# language, translations/tessivar_LANG.ts, translates exactly the
# template's texts, none unfinished or obsolete, each with the source's
# placeholders (%1, %n) and, where the source has one, one accelerator (&).
#   translations_test.sh LUPDATE ROOT
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
current=
if [ -x "$lupdate" ]; then
    (cd "$root" && "$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=PROBLEM_WORDS \
        ui app analysis/problem_words.h analysis/frame_summary.h -ts "$work/current.ts")
    current=$work/current.ts
fi
python3 - "$root/translations" "$current" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET

folder, current = sys.argv[1], sys.argv[2]

def messages(path):
    for context in ET.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            yield context.findtext('name'), message

# A text is its context, its source and its comment: two texts of one
# source told apart by their comments are two texts to translate.
def texts(path):
    return {(name, message.findtext('source'), message.findtext('comment') or '') for name, message in messages(path)}

def placeholders(text):
    return sorted(re.findall(r'%(?:n|L?[1-9][0-9]*)', text))

def accelerators(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))

PLURAL_FORMS = {'pl': 3, 'ja': 1}
faults = []
template = texts(os.path.join(folder, 'tessivar.ts'))
if current:
    for context, source, comment in sorted(texts(current) - template):
        faults.append(f'not in translations/tessivar.ts: {context}: {source!r} ({comment})')
    if faults:
        faults.append('run: cmake --build build --target update-translations')

shipped = sorted(glob.glob(os.path.join(folder, 'tessivar_*.ts')))
if not shipped:
    faults.append('no language is shipped')
for path in shipped:
    name = os.path.basename(path)
    translated = texts(path)
    for context, source, comment in sorted(template - translated):
        faults.append(f'{name}: missing: {context}: {source!r} ({comment})')
    for context, source, comment in sorted(translated - template):
        faults.append(f'{name}: not in the template: {context}: {source!r} ({comment})')
    for context, message in messages(path):
        source = message.findtext('source')
        translation = message.find('translation')
        where = f'{name}: {context}: {source!r}'
        kind = translation.get('type')
        if kind:
            faults.append(f'{where}: {kind}')
            continue
        forms = [form.text or '' for form in translation.iter('numerusform')] if message.get('numerus') == 'yes' \
            else [translation.text or '']
        # A plural text has as many forms as its language counts: Polish
        # three (1, 2-4, 5 and on), Japanese one, the others two.
        if message.get('numerus') == 'yes':
            wanted = PLURAL_FORMS.get(name[len('tessivar_'):-len('.ts')], 2)
            if len(forms) != wanted:
                faults.append(f'{where}: {len(forms)} plural forms, {wanted} wanted')
        for form in forms:
            if not form.strip():
                faults.append(f'{where}: empty')
            elif placeholders(form) != placeholders(source):
                faults.append(f'{where}: placeholders {placeholders(form)} in {form!r}, {placeholders(source)} in the source')
            elif accelerators(source) != accelerators(form):
                faults.append(f'{where}: accelerators differ in {form!r}')
for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f'{len(template)} texts in the template, translated whole in {len(shipped)} languages')
PY
[ -n "$current" ] || { echo "lupdate not found: the template was not held to the code"; exit 77; }
