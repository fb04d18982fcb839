#!/usr/bin/env bash
# The window under Xvfb with a real AT-SPI bus, read by atspi_check.py as a
# screen reader reads it.
#   atspi_test.sh TESSIVAR AVFGEN
set -uo pipefail
program=$1
avfgen=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
"$avfgen" "$tmp/clip.avf" --width 32 --height 20 --frames 3 > /dev/null

# A display of its own: Xvfb picks a free number and says which.
exec 3> "$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
exec 3>&-
display=":$(head -n1 "$tmp/display")"
[ "$display" != ":" ] || { echo "FAILED: Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }

DISPLAY=$display dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" "$2/clip.avf" &
    app=$!
    /usr/bin/python3 "$3/atspi_check.py" "$2/clip.avf" "$2/clip.wav"
    status=$?
    kill $app $launcher 2> /dev/null
    wait $app 2> /dev/null
    exit $status
' atspi "$program" "$tmp" "$here"
