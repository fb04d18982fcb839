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

# shellcheck source=tests/xvfb_display.sh
source "$here/xvfb_display.sh"
"$avfgen" "$tmp/clip.avf" --width 32 --height 20 --frames 3 > /dev/null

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
