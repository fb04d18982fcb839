#!/usr/bin/env bash
# The window ended by SIGTERM, SIGINT or SIGHUP while "Extract Audio" writes:
# it dies by that signal and leaves nothing half-made beside the video.
# Every write(2) is held up for a moment under strace, so that the signal
# comes while the sound file is being written.
#   window_interrupt_test.sh TESSIVAR AVFGEN
set -uo pipefail
program=$1
avfgen=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool strace pgrep; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

source "$here/xvfb_display.sh"
mkdir "$tmp/videos"
"$avfgen" "$tmp/videos/clip.avf" --width 32 --height 20 --frames 200 > /dev/null

failed=0
for signal in TERM INT HUP; do
    # 200 frames are about 200 writes: held up 50 ms each, ten seconds.
    DISPLAY=$display QT_QPA_PLATFORM=xcb strace -f -qq -o /dev/null -e trace=write \
        -e inject=write:delay_enter=50000 "$program" "$tmp/videos/clip.avf" 2> "$tmp/window.log" &
    tracer=$!
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n1)
    DISPLAY=$display xdotool windowfocus --sync "$window"
    DISPLAY=$display xdotool key ctrl+e
    started=
    for _ in $(seq 100); do
        if ls -A "$tmp/videos" | grep -q '^\.clip\.wav\.'; then started=1; break; fi
        sleep 0.1
    done
    if [ -z "$started" ]; then
        echo "FAILED ($signal): the sound file's write never started"
        kill "$tracer"; wait "$tracer"
        failed=1
        continue
    fi
    kill "-$signal" "$(pgrep -P "$tracer")"
    wait "$tracer"
    status=$?
    left=$(ls -A "$tmp/videos" | tr '\n' ' ')
    expected_status=$((128 + $(kill -l "$signal")))
    if [ "$left" != "clip.avf " ] || [ "$status" -ne "$expected_status" ]; then
        echo "FAILED ($signal): status $status (want $expected_status), left: $left(want clip.avf alone)"
        failed=1
    else
        echo "ok ($signal): status $status, left: $left"
    fi
    rm -f "$tmp/videos/clip.wav" "$tmp/videos/".clip.wav.*
done
exit $failed
