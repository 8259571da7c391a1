#!/usr/bin/env bash
# Times mivel-trace writing frames as PNG files and as an MP4 video, and
# splits the time: the ticks and their drawing, the PNG encoding, the pipe
# to ffmpeg, and ffmpeg's encoding alone, replayed from the same raw frames.
# Also gives the size of 1,000 PNG frames and the video's PSNR.
#   bench/trace/measure-outputs.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
trace="$(cd "$build/bin" && pwd)/mivel-trace"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
TIMEFORMAT='%R %U %S'

# Runs a command quietly; prints "wall user system" in seconds.
timed() {
    { time "$@" >/dev/null 2>&1; } 2>&1
}

# "what: N frames in W s wall (U s CPU): R frames/s"
report() {
    local what="$1" frames="$2" wall user system
    read -r wall user system <<<"$3"
    awk -v what="$what" -v n="$frames" -v w="$wall" -v u="$user" -v s="$system" 'BEGIN {
        printf "%-34s %5d frames in %6.2f s wall (%6.2f s CPU): %7.1f frames/s\n", what, n, w, u + s, n / w }'
}

# An ffmpeg of our own, first on the PATH: SCRIPT is its body.
fake_ffmpeg() {
    mkdir -p "$work/fake"
    printf '#!/bin/sh\n%s\n' "$1" >"$work/fake/ffmpeg"
    chmod +x "$work/fake/ffmpeg"
}

echo "mivel-trace on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

report "ticks only (CSV to /dev/null)" 2000 "$(timed "$trace" --ticks 2000)"
report "ticks + drawing (--frame)" 2000 "$(timed "$trace" --ticks 2000 --readouts --frame "$work/f.png")"

report "--frames, every tick" 2000 "$(timed "$trace" --ticks 2000 --readouts --frames "$work/all")"
rm -rf "$work/all"
"$trace" --ticks 2000 --every 2 --readouts --frames "$work/thousand" >/dev/null 2>&1
echo "1,000 PNG frames (--every 2): $(du -sb "$work/thousand" | cut -f1) bytes"
rm -rf "$work/thousand"

# Drawing and piping alone: an ffmpeg that only reads.
fake_ffmpeg 'exec cat >/dev/null'
report "--video, drawing + pipe (no encoder)" 2000 \
    "$(PATH="$work/fake:$PATH" timed "$trace" --ticks 2000 --readouts --video "$work/none.mp4")"

report "--video .mp4" 2000 "$(timed "$trace" --ticks 2000 --readouts --video "$work/v.mp4")"

# ffmpeg alone: the arguments and raw frames of a run, replayed from a file.
fake_ffmpeg "printf '%s\\0' \"\$@\" >'$work/arguments'; exec cat >'$work/frames.raw'"
PATH="$work/fake:$PATH" "$trace" --ticks 500 --readouts --video "$work/replay.mp4" >/dev/null 2>&1
mapfile -d '' arguments <"$work/arguments"
for i in "${!arguments[@]}"; do
    [ "${arguments[$i]}" = "pipe:0" ] && arguments[$i]="file:$work/frames.raw"
done
arguments[-1]="file:$work/replay.mp4"
report "ffmpeg alone, .mp4 from raw frames" 500 "$(timed ffmpeg "${arguments[@]}")"

# The decoded video against the frames it was made from, in RGB.
size="$(ffprobe -v error -show_entries stream=width,height -of csv=s=x:p=0 "$work/replay.mp4")"
ffmpeg -hide_banner -i "$work/replay.mp4" -f rawvideo -pix_fmt bgr0 -video_size 694x579 \
    -framerate 100 -i "$work/frames.raw" -lavfi "[0:v]format=rgb24,crop=694:579:0:0[a];[1:v]format=rgb24[b];[a][b]psnr" -f null - 2>&1 |
    grep -o 'PSNR .*' | sed "s/^/.mp4 ($size) against the drawn frames: /"
