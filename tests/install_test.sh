#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop and a
# package manager see it: the files in place, the desktop entry and metainfo
# valid, the file type found by a real MIME lookup, and a .deb that holds
# everything and depends on Qt and the window's fonts.
#   install_test.sh BUILD_FOLDER AVFGEN
set -uo pipefail
build=$1
avfgen=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
passed=0
failed=0
check() { # what, then a command that must succeed
    local what=$1
    shift
    if "$@" > "$work/said" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
        sed 's/^/  /' "$work/said"
    fi
}

cmake --install "$build" --prefix "$prefix" > /dev/null || { echo "FAILED: cmake --install"; exit 1; }
id=org.tessivar.Tessivar
installed=(bin/tessivar bin/tessivar-cli bin/tessivar-parallel share/man/man1/tessivar.1 share/man/man1/tessivar-cli.1
           share/man/man1/tessivar-parallel.1
           share/applications/$id.desktop share/mime/packages/$id.xml
           share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml
           share/bash-completion/completions/tessivar-cli share/zsh/vendor-completions/_tessivar-cli
           share/fish/vendor_completions.d/tessivar-cli.fish)
for file in "${installed[@]}"; do
    check "installed: $file" test -s "$prefix/$file"
done
check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "the CLI's manual page" grep -q '^\.TH "tessivar-cli" "1"' "$prefix/share/man/man1/tessivar-cli.1"

# The type, looked up as the file manager looks it up.
check "update-mime-database" update-mime-database "$prefix/share/mime"
"$avfgen" "$work/signed" --frames 1 > /dev/null
cp "$work/signed" "$work/signed.avf"
echo "not a video at all" > "$work/unsigned.avf"
typeOf() {
    XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/no-home" \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
isOurs() { [ "$(typeOf "$1")" = video/x-avf95 ]; }
isNotOurs() { local type; type=$(typeOf "$1"); [ -n "$type" ] && [ "$type" != video/x-avf95 ]; }
check "signed, no extension: video/x-avf95" isOurs "$work/signed"
check "signed .avf: video/x-avf95" isOurs "$work/signed.avf"
check "unsigned .avf: what the system says ($(typeOf "$work/unsigned.avf"))" isNotOurs "$work/unsigned.avf"

# The Debian package.
if (cd "$build" && cpack -G DEB -B "$work/deb" > "$work/cpack.log" 2>&1); then
    deb=$(ls "$work"/deb/*.deb)
    dpkg-deb --contents "$deb" > "$work/contents"
    for file in "${installed[@]}"; do
        check "in the package: /usr/$file" grep -q " \./usr/$file\$" "$work/contents"
    done
    depends=$(dpkg-deb --field "$deb" Depends)
    check "depends on Qt's widgets ($depends)" grep -q 'libqt6widgets6' <<< "$depends"
    check "depends on fonts-wine" grep -q 'fonts-wine' <<< "$depends"
    recommends=$(dpkg-deb --field "$deb" Recommends)
    check "recommends what tessivar-parallel runs ($recommends)" test "$recommends" = "parallel, openssh-client"
else
    failed=$((failed + 1))
    echo "FAILED: cpack -G DEB"
    cat "$work/cpack.log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
