#!/bin/sh
# Starts the program as a client of a private headless Wayland compositor
# and checks, from the compositor's scene graph, that the main window maps
# with the splash as a popup centred above it, that the splash is gone
# before the end, and that --screenshot-after saves the map's frame: at
# twice the pixels on an output of scale 2.
# Usage: wayland_smoke.sh PATH/TO/mivel
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

for tool in weston weston-debug convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
compositor_pid=
app_pid=
stop_compositor() {
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
    compositor_pid=
}
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    stop_compositor
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() { echo "FAIL: $*"; exit 1; }

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=mivel-smoke QT_QPA_PLATFORM=wayland
unset DISPLAY

# start_compositor SCALE: a compositor of its own on a 1280 x 1024 output.
start_compositor() {
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --debug \
        --width=1280 --height=1024 --scale="$1" >"$work/weston.log" 2>&1 &
    compositor_pid=$!
    for _ in $(seq 50); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && weston-debug -l >/dev/null 2>&1 && return
        kill -0 "$compositor_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$work/weston.log"
    fail "the compositor did not start"
}

# The program's surfaces in the scene graph, one a line from the topmost:
# role, then the position of its corners, then for the main window the
# corners of its opaque part, the window without the shadow of its frame.
surfaces() {
    weston-debug scene-graph 2>/dev/null | awk '
        /View .*role xdg_popup/ { role = "popup" }
        /View .*role xdg_toplevel.*'\''Mivel'\''/ { role = "main" }
        /View / && !/role xdg_popup/ && !/'\''Mivel'\''/ { role = "" }
        role != "" && /position:/ { gsub(/[(),>-]/, " "); box = $2 " " $3 " " $4 " " $5 }
        role == "popup" && /position:/ { print "popup " box; role = "" }
        role == "main" && /opaque:/ { gsub(/[(),>-]/, " "); print "main " $2 " " $3 " " $4 " " $5; role = "" }'
}

start_compositor 1
(cd "$work" && exec "$program" --screenshot-after 3 shot.png) >"$work/mivel.log" 2>&1 &
app_pid=$!

# Both mapped, the splash first (above) and centred over the main window. A
# surface just mapped may not have its size yet: wait until the splash has.
shown=
for _ in $(seq 100); do
    surfaces >"$work/shown.txt"
    if grep -q '^main' "$work/shown.txt" && grep '^popup' "$work/shown.txt" | grep -qv '^popup 0 0 0 0$'; then
        shown=1
        break
    fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
cat "$work/shown.txt"
if [ -z "$shown" ] && grep -q 'platform plugin "wayland"' "$work/mivel.log"; then
    echo "Qt's Wayland plugin is not installed: skipped"
    exit 77
fi
[ -n "$shown" ] || { cat "$work/mivel.log"; fail "the main window and the splash were not both mapped"; }
head -n 1 "$work/shown.txt" | grep -q '^popup' || fail "the splash is not above the main window"
read -r _ left top right bottom <<EOF
$(grep '^main' "$work/shown.txt")
EOF
read -r _ splash_left splash_top splash_right splash_bottom <<EOF
$(grep '^popup' "$work/shown.txt")
EOF
[ $((splash_right - splash_left)) -eq 305 ] && [ $((splash_bottom - splash_top)) -eq 291 ] \
    || fail "the splash is not 305 x 291"
off_x=$(((splash_left + splash_right) - (left + right)))
off_y=$(((splash_top + splash_bottom) - (top + bottom)))
[ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] || fail "the splash is off the main window's centre by ($off_x, $off_y) half-pixels"

# The splash leaves after two seconds, the main window stays.
gone=
while kill -0 "$app_pid" 2>/dev/null; do
    surfaces >"$work/later.txt"
    if grep -q '^main' "$work/later.txt" && ! grep -q '^popup' "$work/later.txt"; then gone=1; break; fi
    sleep 0.1
done
[ -n "$gone" ] || fail "the splash was still shown when the program ended"

wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$work/mivel.log"; fail "the program ended with status $status"; }
colours=$(convert "$work/shot.png" -format %k info:) || fail "no screenshot"
size=$(convert "$work/shot.png" -format %wx%h info:)
echo "screenshot: $size, $colours colours"
[ "$size" = 694x579 ] || fail "the screenshot is $size, not the map's 694x579"
[ "$colours" -ge 16 ] || fail "the screenshot shows only $colours colours"

# On an output of scale 2 the map is drawn at twice the pixels.
stop_compositor
start_compositor 2
(cd "$work" && exec "$program" --screenshot-after 1 double.png) >"$work/mivel.log" 2>&1 \
    || { cat "$work/mivel.log"; fail "the program failed on an output of scale 2"; }
size=$(convert "$work/double.png" -format %wx%h info:)
echo "screenshot at scale 2: $size"
[ "$size" = 1388x1158 ] || fail "at scale 2 the screenshot is $size, not 1388x1158"
echo "PASS"
