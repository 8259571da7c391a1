#!/bin/sh
# Runs a command on a private virtual X server of the given screen size.
# Usage: with-xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# Exits 77 (skipped) when Xvfb is not installed.
set -u
screen=$1
shift
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }

server=
finish() { [ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; }
trap finish EXIT
trap 'exit 1' INT TERM

# The first free display from 140 up that answers as ours.
for n in $(seq 140 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # No reset when the last client leaves, as the check below does: a
    # client connecting during the reset would be refused.
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 50); do
        kill -0 "$server" 2>/dev/null || break
        xdpyinfo -display ":$n" >/dev/null 2>&1 && { export DISPLAY=":$n"; break 2; }
        sleep 0.1
    done
    kill "$server" 2>/dev/null
    server=
done
[ -n "$server" ] || { echo "no X server could be started"; exit 1; }
# No session bus on this private server: without one, D-Bus would start one
# for the display and note it in the user's home (~/.dbus).
export DBUS_SESSION_BUS_ADDRESS="unix:path=${XDG_RUNTIME_DIR:-/nonexistent}/no-session-bus"
"$@"
