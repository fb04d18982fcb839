#!/usr/bin/env bash
# The window ended by SIGTERM, SIGINT or SIGHUP while "Extract Audio" writes:
# it dies by that signal and leaves nothing half-made beside the video. The
# sound file is long (about 70 MB), and the window is stopped (SIGSTOP) as
# soon as its temporary file is there, sent the signal, and let go on, so
# that the signal comes in the middle of the write.
#   window_interrupt_test.sh TESSIVAR AVFGEN
set -uo pipefail
program=$1
avfgen=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool pgrep timeout; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

# shellcheck source=tests/xvfb_display.sh
source "$here/xvfb_display.sh"
mkdir "$tmp/videos"
"$avfgen" "$tmp/videos/clip.avf" --width 4 --height 3 --frames 50000 > /dev/null

failed=0
fail() {
    echo "FAILED ($signal): $1"
    failed=1
}
for signal in TERM INT HUP; do
    # Started as from a terminal: a script's background job would have
    # SIGINT ignored, and the window keeps a signal it was given ignored.
    DISPLAY=$display QT_QPA_PLATFORM=xcb env --default-signal=INT,HUP "$program" "$tmp/videos/clip.avf" \
        2> "$tmp/window.log" &
    window_pid=$!
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name 'Tessivar$' | head -n1)
    if [ -z "$window" ]; then
        fail "no window"
        kill -KILL "$window_pid"; wait "$window_pid"
        continue
    fi
    DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window"
    # Ctrl+E, again until the write starts: the file may still be loading.
    started=
    for _ in $(seq 40); do
        DISPLAY=$display timeout 10 xdotool key ctrl+e
        for _ in $(seq 50); do
            if compgen -G "$tmp/videos/.clip.wav.*" > /dev/null; then started=1; break 2; fi
            sleep 0.01
        done
    done
    kill -STOP "$window_pid"
    if [ -z "$started" ] || [ -e "$tmp/videos/clip.wav" ]; then
        fail "the write was not caught under way (started: ${started:-no})"
        kill -KILL "$window_pid"; wait "$window_pid"
        rm -f "$tmp/videos/clip.wav" "$tmp/videos/".clip.wav.*
        continue
    fi
    kill "-$signal" "$window_pid"
    kill -CONT "$window_pid"
    timeout 20 tail --pid="$window_pid" -f /dev/null || { fail "still running"; kill -KILL "$window_pid"; }
    wait "$window_pid"
    status=$?
    left=$(ls -A "$tmp/videos" | tr '\n' ' ')
    expected_status=$((128 + $(kill -l "$signal")))
    if [ "$left" != "clip.avf " ] || [ "$status" -ne "$expected_status" ]; then
        fail "status $status (want $expected_status), left: $left(want clip.avf alone)"
    else
        echo "ok ($signal): status $status, left: $left"
    fi
    rm -f "$tmp/videos/clip.wav" "$tmp/videos/".clip.wav.*
done
exit $failed
