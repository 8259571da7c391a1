#!/bin/sh
# Runs the program against a private sound server whose only output is a
# null sink, records what reaches that sink, and checks that the beeps are
# heard, that --mute silences them, and that without any server the program
# runs on quietly.
# Usage: null_sink_sound.sh PATH/TO/mivel
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

for tool in pulseaudio pactl parec od; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
server_pid=
recorder_pid=
cleanup() {
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() { echo "FAIL: $*"; exit 1; }

# A server of our own, found by nobody else: its socket is in a private
# runtime folder, and the daemon runs as whoever runs the test, root
# included.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" PULSE_RUNTIME_PATH="$work/runtime/pulse"
unset PULSE_SERVER
export QT_QPA_PLATFORM=offscreen
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no -n \
    --load="module-native-protocol-unix" --load="module-null-sink sink_name=mivel_null" \
    >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$work/server.log"; fail "the sound server did not start"; }

# record OPTIONS...: runs the program with OPTIONS for four seconds at x8,
# the first train leaving the terminus with a beep after 0.16 s, and sets
# loudest to the loudest sample that reached the sink. A null sink plays a
# new sound only after what it holds, up to two seconds, and a sound still
# waiting when the program ends is dropped.
record() {
    parec -d mivel_null.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=1 --raw \
        >"$work/sink.raw" 2>"$work/recorder.log" &
    recorder_pid=$!
    sleep 0.3
    (cd "$work" && exec "$program" --speed 8 --screenshot-after 4 shot.png "$@") >"$work/mivel.log" 2>&1 \
        || { cat "$work/mivel.log" >&2; fail "the program failed with $*"; }
    # What the sink played last takes its latency to come out.
    sleep 0.3
    kill -INT "$recorder_pid"
    wait "$recorder_pid" 2>/dev/null
    recorder_pid=
    [ -s "$work/sink.raw" ] || { cat "$work/recorder.log"; fail "nothing was recorded"; }
    loudest=$(od -An -v -td2 -w2 "$work/sink.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
}

record
echo "loudest sample with the beeps on: $loudest of 32767"
[ "$loudest" -ge 1000 ] || fail "no bell reached the sound server"

record --mute
echo "loudest sample with --mute: $loudest"
[ "$loudest" -eq 0 ] || fail "--mute let a sound through"

# No server at all: the plain beep stands in, and nothing is printed about it.
kill "$server_pid"
wait "$server_pid" 2>/dev/null
server_pid=
(cd "$work" && exec "$program" --speed 8 --screenshot-after 1 shot.png) >"$work/alone.log" 2>&1 \
    || { cat "$work/alone.log"; fail "the program failed without a sound server"; }
if grep -i -E "alsa|pulse|canberra|sound" "$work/alone.log"; then
    fail "without a sound server the program complained"
fi
echo "PASS"
