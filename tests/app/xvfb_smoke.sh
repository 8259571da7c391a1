#!/bin/sh
# Starts the program on a private X server and checks, from a screenshot,
# that the map is on screen and that the splash has gone after three seconds.
# Usage: xvfb_smoke.sh PATH/TO/mivel
set -u
program=$1

command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() { echo "FAIL: $*"; exit 1; }

# A display number nobody uses, from 90 up; another server may take it
# between the check and our start, so make sure ours is the one answering.
display=
for n in $(seq 90 139); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if xdpyinfo -display ":$n" >/dev/null 2>&1; then display=":$n"; break; fi
        sleep 0.1
    done
    [ -n "$display" ] && kill -0 "$xvfb_pid" 2>/dev/null && break
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    display=
done
[ -n "$display" ] || fail "no X server could be started"
export DISPLAY="$display"
# No session bus on this private server: without one, D-Bus would start one
# for the display and note it in the user's home (~/.dbus).
export DBUS_SESSION_BUS_ADDRESS="unix:path=${XDG_RUNTIME_DIR:-/nonexistent}/no-session-bus"

# From an empty folder, so the map is the one beside the program.
(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$program") >"$work/mivel.log" 2>&1 &
app_pid=$!
sleep 3
kill -0 "$app_pid" 2>/dev/null || { cat "$work/mivel.log"; fail "the program ended early"; }

xwininfo -name Mivel >"$work/main.txt" 2>&1 || fail "no window titled Mivel"
left=$(sed -n 's/.*Absolute upper-left X: *//p' "$work/main.txt")
top=$(sed -n 's/.*Absolute upper-left Y: *//p' "$work/main.txt")
if xwininfo -name MIVEL 2>/dev/null | grep -q "Map State: IsViewable"; then
    fail "the splash is still shown after three seconds"
fi

import -window root "$work/screen.png" || fail "no screenshot"
# The paint box sits 16 pixels in from the window's client corner.
colours=$(convert "$work/screen.png" -crop "694x579+$((left + 16))+$((top + 16))" +repage \
    -format %k info:) || fail "cannot read the screenshot"
echo "colours in the map area: $colours"
[ "$colours" -ge 16 ] || fail "the map area shows only $colours colours"

# Trains move: the map area changes from one moment to the next.
sleep 0.5
import -window root "$work/later.png" || fail "no second screenshot"
area="694x579+$((left + 16))+$((top + 16))"
changed=$(compare -metric AE "$work/screen.png[$area]" "$work/later.png[$area]" null: 2>&1) || true
echo "pixels changed in half a second: $changed"
[ "${changed%% *}" -gt 0 ] 2>/dev/null || fail "nothing moves on the map"
echo "PASS"
