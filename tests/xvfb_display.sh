# shellcheck shell=bash
# Sourced by tests that run the window on a real X display: makes $tmp, a
# folder of the test's, and starts an Xvfb of its own on a display number
# it picks ($display); both go when the test ends.
tmp=$(mktemp -d)
xvfb_pid=
stop_xvfb_and_clean_up() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
    rm -rf "$tmp"
}
trap stop_xvfb_and_clean_up EXIT
exec 3> "$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
exec 3>&-
display=":$(head -n1 "$tmp/display")"
[ "$display" != ":" ] || { echo "FAILED: Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
# Taken only once a client gets through: a server that named its display
# and then went away is told, with its log.
for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display xdotool getdisplaygeometry > /dev/null 2>&1 \
    || { echo "FAILED: Xvfb on $display takes no client"; cat "$tmp/xvfb.log"; exit 1; }
