#!/usr/bin/env bash
# tessivar-cli's completions in bash, zsh and fish: a command, options, their
# values and files, each shell loading its script from completions/ as it
# would from where it is installed. zsh and fish are installed when missing
# (as root, with apt), or their parts are skipped and said so.
#   completion_test.sh ROOT
set -uo pipefail
root=$1
completions=$root/completions
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
skipped=()
expect() { # what, what is expected, what came
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        echo "  expected: $2"
        echo "  offered:  $3"
        failures=$((failures + 1))
    fi
}
sorted() { LC_ALL=C sort -u | paste -sd ' ' -; }

# Videos in any case, a sound file, a text file, folders, and a video whose
# name reads as an option.
mkdir -p "$tmp/files/folder" "$tmp/files/my dir"
touch "$tmp/files/"{clip.avf,LOUD.AVF,Mixed.Avf,sound.wav,notes.txt,-tricky.avf}
cd "$tmp/files" || exit 1

# Installs a missing package where the test may (as root, apt there), else
# says so: the package, then a command that succeeds once it is there.
have() {
    local wanted=$1
    shift
    "$@" > /dev/null 2>&1 && return 0
    if [ "$(id -u)" -eq 0 ] && command -v apt-get > /dev/null; then
        # shellcheck source=scripts/setup.sh
        (source "$root/scripts/setup.sh" && ensure_packages "$wanted") && "$@" > /dev/null 2>&1 && return 0
    fi
    echo "SKIPPED: $wanted is not installed"
    skipped+=("$wanted")
    return 1
}

echo "== bash"
if have shellcheck command -v shellcheck; then
    expect "shellcheck finds nothing" "" "$(shellcheck "$completions/tessivar-cli.bash" 2>&1)"
fi
# shellcheck source=/dev/null
source "$completions/tessivar-cli.bash"
expect "complete -p" "complete -F _tessivar_cli tessivar-cli" "$(complete -p tessivar-cli)"
# compopt only works inside a real completion: noted here instead.
# shellcheck disable=SC2317 # called by the completion
compopt() { options+=" $*"; }
# The words as bash hands them over, the one under the cursor last; bash
# cuts "--color=al" into "--color" "=" "al", and "--color=" into "--color" "=",
# with "" as the word completed.
bash_offers() { # what, expected, word completed, COMP_WORDS...
    local what=$1 expected=$2 cur=$3
    shift 3
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    options=
    _tessivar_cli tessivar-cli "$cur" "${COMP_WORDS[COMP_CWORD - 1]}"
    expect "bash: $what" "$expected" "$(printf '%s\n' "${COMPREPLY[@]}" | sorted)"
}
videos="-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder my dir"
bash_offers "a command" "extract" ex tessivar-cli ex
bash_offers "the commands" "check dump extract frames info plot report" "" tessivar-cli ""
bash_offers "an option" "--color= --colour=" --col tessivar-cli dump --col
bash_offers "an option of another command: none" "" --col tessivar-cli info --col
bash_offers "--color= whole" "--color=" --color tessivar-cli dump --color
expect "bash: --color= takes its value with no space" " -o nospace" "$options"
bash_offers "--color=" "always auto never" "" tessivar-cli dump --color =
bash_offers "--colour=al" "always" al tessivar-cli dump --colour = al
bash_offers "videos and folders" "$videos" "" tessivar-cli info ""
expect "bash: offered as file names (folders get their /)" " -o filenames" "$options"
bash_offers "videos after options" "$videos" "" tessivar-cli check -rq --exclude '*.tmp' -j 2 ""
bash_offers "dump's video" "$videos" "" tessivar-cli dump --color = never -n 16 ""
bash_offers "a value joined to a short option" "$videos" "" tessivar-cli dump -qn16 ""
bash_offers "a name typed with a backslash" "my dir" 'my\ d' tessivar-cli info 'my\ d'
# shellcheck disable=SC2088 # the ~ as typed, for the completion to expand
HOME=$tmp/files bash_offers "a folder under ~/" "~/folder" '~/fo' tessivar-cli info '~/fo'
bash_offers "options, not files, for -" "--csv --exclude --files-from --help --json --json-lines --max-depth --null --quiet --recursive -0 -h -q -r" - tessivar-cli frames -
bash_offers "after --, only files" "-tricky.avf" - tessivar-cli info -- -
bash_offers "--files-from: any file" "-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder my dir notes.txt sound.wav" "" tessivar-cli info --files-from ""
bash_offers "plot -o: any file" "-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder my dir notes.txt sound.wav" "" tessivar-cli plot -o ""
bash_offers "extract -o: folders" "folder my dir" "" tessivar-cli extract -o ""
bash_offers "extract --output-dir=: folders" "folder" f tessivar-cli extract --output-dir = f
bash_offers "dump -n: all" "all" "" tessivar-cli dump --bytes ""
bash_offers "dump's frame: no file" "" "" tessivar-cli dump clip.avf ""
bash_offers "dump's frame after --: no file" "" "" tessivar-cli dump -- -tricky.avf ""
bash_offers "dump --at: no file" "" "" tessivar-cli dump --at ""
bash_offers "plot's one video only" "" "" tessivar-cli plot -o out.svg clip.avf ""
bash_offers "check -j: no file" "" "" tessivar-cli check -j ""
unset -f compopt

echo "== bash-completion"
# It finds the script by the command's name in a bash-completion/completions
# folder of XDG_DATA_DIRS, on the first <TAB>.
loader=/usr/share/bash-completion/bash_completion
if have bash-completion test -f "$loader"; then
    mkdir -p "$tmp/share/bash-completion/completions"
    cp "$completions/tessivar-cli.bash" "$tmp/share/bash-completion/completions/tessivar-cli"
    said=$(XDG_DATA_DIRS="$tmp/share" BASH_COMPLETION_USER_DIR="$tmp/none" bash --norc -c \
           "source $loader; _completion_loader tessivar-cli; complete -p tessivar-cli" 2>&1)
    expect "loaded on demand" "complete -F _tessivar_cli tessivar-cli" "$said"
fi

echo "== zsh"
if have zsh command -v zsh; then
    # An interactive zsh in a pseudo-terminal, with compinit reading the
    # folder; each line is typed and Tab pressed. What completion offers is
    # caught at compadd, the one way anything reaches the list.
    cat > "$tmp/complete.zsh" <<'EOF'
zmodload zsh/zpty
folder=$1 offered=$2
shift 2
zpty -b shell zsh -f -i
zpty -w shell "PS1='> '; bindkey -e; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell '
compadd() {
    local arg
    for arg; do
        [[ $arg == -- ]] && break
        [[ $arg == -[a-zA-Z]#[OAD] ]] && { builtin compadd "$@"; return; }
    done
    local -a words
    builtin compadd -O words "$@"
    print -rl -- $words >> '${(q)offered}'
    builtin compadd "$@"
}
_caught() { : > '${(q)offered}'; _main_complete; print -r -- "<end>" >> '${(q)offered}'; }
zle -C caught-complete complete-word _caught
bindkey "^I" caught-complete
zstyle ":completion:*" list-prompt ""
zstyle ":completion:*" menu no
'
for line; do
    rm -f $offered
    zpty -w -n shell "$line"$'\t'
    for i in {1..100}; do
        [[ -f $offered && $(<$offered) == *'<end>' ]] && break
        sleep 0.1
    done
    [[ -f $offered && $(<$offered) == *'<end>' ]] || { print -r -- "$line"$'\t<no answer>'; continue; }
    print -r -- "$line"$'\t'${(j: :)${(ou)${(f)"$(<$offered)"}:#<end>}}
    zpty -w -n shell $'\C-a\C-k'
done
zpty -d shell
EOF
    zsh_lines=("tessivar-cli ex" "tessivar-cli dump --col" "tessivar-cli dump --color=" "tessivar-cli info "
               "tessivar-cli extract -o " "tessivar-cli info --files-from n" "tessivar-cli dump clip.avf "
               "tessivar-cli info -- -")
    # zsh lists names as it would put them on the line: quoted.
    zsh_expected=("extract" "--color --colour" "always auto never" "-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder my\\ dir"
                  "folder my\\ dir" "notes.txt" "" "-tricky.avf")
    mkdir "$tmp/zsh-functions"
    cp "$completions/_tessivar-cli" "$tmp/zsh-functions/"
    zsh -f "$tmp/complete.zsh" "$tmp/zsh-functions" "$tmp/zsh-offered" "${zsh_lines[@]}" > "$tmp/zsh-said" 2>&1
    for i in "${!zsh_lines[@]}"; do
        said=$(grep -F -m1 "${zsh_lines[i]}"$'\t' "$tmp/zsh-said" | cut -f2)
        expect "zsh: ${zsh_lines[i]}<TAB>" "${zsh_expected[i]}" "$said"
    done
fi

echo "== fish"
if have fish command -v fish; then
    # fish loads a completion from its vendor folders for a command it finds.
    mkdir -p "$tmp/share/fish/vendor_completions.d" "$tmp/bin"
    cp "$completions/tessivar-cli.fish" "$tmp/share/fish/vendor_completions.d/"
    printf '#!/bin/sh\n' > "$tmp/bin/tessivar-cli"
    chmod +x "$tmp/bin/tessivar-cli"
    fish_offers() { # what is typed, expected
        local said
        # shellcheck disable=SC2016 # $argv is fish's
        said=$(PATH="$tmp/bin:$PATH" XDG_DATA_DIRS="$tmp/share" XDG_CONFIG_HOME="$tmp/config" \
               XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" \
               fish -c 'complete -C $argv[1]' "$1" 2>&1 | cut -f1 | sorted)
        expect "fish: $1<TAB>" "$2" "$said"
    }
    fish_offers "tessivar-cli ex" "extract"
    fish_offers "tessivar-cli dump --colo" "--color --color= --colour --colour="
    fish_offers "tessivar-cli dump --color=" "--color=always --color=auto --color=never"
    fish_offers "tessivar-cli info " "-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder/ my dir/"
    fish_offers "tessivar-cli info -- -" "-tricky.avf"
    fish_offers "tessivar-cli dump -qn16 " "-tricky.avf LOUD.AVF Mixed.Avf clip.avf folder/ my dir/"
    fish_offers "tessivar-cli dump clip.avf " ""
    fish_offers "tessivar-cli extract -o " "folder/ my dir/"
    fish_offers "tessivar-cli info --files-from n" "notes.txt"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
fi
if [ ${#skipped[@]} -gt 0 ]; then
    echo "SKIPPED: ${skipped[*]}; the rest passed"
    exit 77
fi
echo "all passed"
