#!/usr/bin/env bash
# The multi-host recipe exactly as the README gives it, against a real second
# host: an sshd started here as the current user, on a free port, with a host
# key, a client key and a config made in a temporary folder. The jobs go to
# that host only, with a work folder of their own, so every file really
# travels both ways although both hosts share one disk.
#   parallel_test.sh SOURCE BUILD AVFGEN
set -uo pipefail
source_root=$1
build=$2
avfgen=$3

for tool in /usr/sbin/sshd ssh parallel rsync; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

tmp=$(mktemp -d)
sshd_pid=
cleanup() {
    [ -n "$sshd_pid" ] && kill "$sshd_pid" 2> /dev/null && wait "$sshd_pid" 2> /dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# The second host.
ssh-keygen -q -t ed25519 -N '' -f "$tmp/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/client_key"
cp "$tmp/client_key.pub" "$tmp/authorized_keys"
mkdir -p /run/sshd 2> /dev/null
for attempt in $(seq 20); do
    port=$((20000 + RANDOM % 20000))
    cat > "$tmp/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
HostKey $tmp/host_key
AuthorizedKeysFile $tmp/authorized_keys
PidFile $tmp/sshd.pid
UsePAM no
StrictModes no
PermitRootLogin yes
PasswordAuthentication no
KbdInteractiveAuthentication no
SetEnv PATH=$build/cli:$source_root/cli:/usr/local/bin:/usr/bin:/bin
CONFIG
    /usr/sbin/sshd -D -f "$tmp/sshd_config" -h "$tmp/host_key" -p "$port" -E "$tmp/sshd.log" &
    sshd_pid=$!
    for _ in $(seq 50); do
        grep -q "Server listening" "$tmp/sshd.log" 2> /dev/null && break 2
        kill -0 "$sshd_pid" 2> /dev/null || break
        sleep 0.1
    done
    kill "$sshd_pid" 2> /dev/null
    wait "$sshd_pid" 2> /dev/null
    sshd_pid=
    : > "$tmp/sshd.log"
done
[ -n "$sshd_pid" ] || { echo "FAILED: no sshd could be started"; cat "$tmp/sshd.log"; exit 1; }
cat > "$tmp/ssh_config" <<CONFIG
Host host1
  HostName 127.0.0.1
  Port $port
  User $(id -un)
  IdentityFile $tmp/client_key
  IdentitiesOnly yes
  StrictHostKeyChecking no
  UserKnownHostsFile $tmp/known_hosts
  BatchMode yes
CONFIG
export PARALLEL_SSH="ssh -F $tmp/ssh_config"
export PATH="$build/cli:$source_root/cli:$PATH"
check "the second host answers" ssh -F "$tmp/ssh_config" host1 true

# An archive of awkward names, and the WAV files a local extract makes of them.
names=("plain" "with space" "it's" "-dash" $'caf\xe9' $'new\nline')
mkdir -p "$tmp/archive/sub" "$tmp/local"
for name in "${names[@]}"; do
    "$avfgen" "$tmp/archive/sub/$name.avf" --width 4 --height 3 --frames 5 > /dev/null
    cp -- "$tmp/archive/sub/$name.avf" "$tmp/local/"
done
(cd "$tmp/local" && tessivar-cli extract -- *.avf > /dev/null 2>&1)

# The README's command, with the test's host and a work folder of its own.
recipe=$(grep -m1 "| tessivar-parallel " "$source_root/README.md" | sed 's/^ *//')
check "the README gives the recipe" test -n "$recipe"
command=${recipe/--sshlogin :,host1,host2/--sshlogin host1 --workdir $tmp/work}
check "the recipe names the hosts as expected" test "$command" != "$recipe"
(cd "$tmp" && eval "$command") > "$tmp/out" 2>&1
status=$?
check "the recipe ends with status 0" test "$status" -eq 0
for name in "${names[@]}"; do
    check "the WAV of '$name' came back byte for byte" cmp -s -- "$tmp/local/$name.wav" "$tmp/archive/sub/$name.wav"
done
check "nothing is left in the work folder" test -z "$(ls -A "$tmp/work" 2> /dev/null)"

# A file the remote extract refuses, and one that is gone before it is sent:
# both named, a non-zero status, and the others still come back.
printf 'not a video' > "$tmp/archive/sub/broken.avf"
rm -f "$tmp/archive/sub/plain.wav"
printf '%s\0' archive/sub/broken.avf archive/sub/gone.avf archive/sub/plain.avf |
    (cd "$tmp" && tessivar-parallel --sshlogin host1 --workdir "$tmp/work") > "$tmp/out" 2>&1
status=$?
check "failures give a non-zero status" test "$status" -ne 0
check "the refused file is named once" test "$(grep -c "archive/sub/broken.avf" "$tmp/out")" -eq 1
check "the vanished file is named once" test "$(grep -c "archive/sub/gone.avf" "$tmp/out")" -eq 1
check "the other file came back" cmp -s "$tmp/local/plain.wav" "$tmp/archive/sub/plain.wav"

# This machine alone: nothing to send, and no warning that nothing is sent.
rm -f "$tmp/archive/sub/plain.wav"
printf '%s\0' archive/sub/plain.avf | (cd "$tmp" && tessivar-parallel --sshlogin :) > "$tmp/out" 2>&1
status=$?
check "this machine alone works" test "$status" -eq 0
check "and warns of nothing" test ! -s "$tmp/out"
check "its WAV is the local one" cmp -s "$tmp/local/plain.wav" "$tmp/archive/sub/plain.wav"
tessivar-parallel --help > "$tmp/out" 2>&1
check "--help tells its own use first" grep -q "^Usage: tessivar-parallel" <(head -1 "$tmp/out")
check "then GNU parallel's options" grep -q -- "--sshlogin" "$tmp/out"

# A host that cannot be reached.
printf '%s\0' archive/sub/plain.avf |
    (cd "$tmp" && tessivar-parallel --sshlogin unreachable.invalid --workdir "$tmp/work") > "$tmp/out" 2>&1
status=$?
check "an unreachable host gives a non-zero status" test "$status" -ne 0
check "and says so" grep -q "unreachable.invalid" "$tmp/out"

if [ "$failures" -gt 0 ]; then
    echo "--- last run's output"
    cat "$tmp/out"
    exit 1
fi
