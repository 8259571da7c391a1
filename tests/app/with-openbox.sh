#!/bin/sh
# Runs a command under a window manager, openbox, on the X display already
# set (see with-xvfb.sh), as a desktop has one: it minimises and restores.
# Usage: with-openbox.sh COMMAND [ARGUMENT...]
# Exits 77 (skipped) when openbox is not installed.
set -u
command -v openbox >/dev/null 2>&1 || { echo "openbox is not installed: skipped"; exit 77; }

config=$(mktemp)
manager=
finish() { [ -n "$manager" ] && kill "$manager" 2>/dev/null; wait 2>/dev/null; rm -f "$config"; }
trap finish EXIT
trap 'exit 1' INT TERM

# Its own settings, not the user's.
cat >"$config" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><applications/></openbox_config>
XML
openbox --config-file "$config" >/dev/null 2>&1 &
manager=$!
# Up once it has taken the screen: the root window then names it.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager" 2>/dev/null || { echo "openbox did not start"; exit 1; }
    sleep 0.1
done
"$@"
