#!/bin/sh
# Installs the build into a temporary prefix and looks line files up as a
# file manager does, through GLib, in a MIME database and a desktop-entry
# cache made there from the installed files alone: an example line file is
# of the line files' type, a plain JSON file is not, and the type opens in
# Mivel.
# Usage: line_file_mime_type.sh CMAKE BUILD_DIR APP_ID
set -u
cmake=$1
build=$2
app_id=$3
type=application/x-mivel-line+json
# The system's own types, among them application/json, the line files' parent.
system_types=/usr/share/mime/packages/freedesktop.org.xml

for tool in update-mime-database update-desktop-database gio; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -f "$system_types" ] || { echo "$system_types is missing: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install"; }
[ -s "$prefix/share/mime/packages/$app_id.xml" ] || fail "share/mime/packages/$app_id.xml is not installed"

# Only the prefix is looked in: nothing installed on this machine counts.
export XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    XDG_CONFIG_DIRS="$work/config" HOME="$work/home" PATH="$prefix/bin:$PATH" GIO_USE_VFS=local
cp "$system_types" "$prefix/share/mime/packages/"
# Both tools say nothing unless a file is wrong.
update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1
[ -s "$work/mime.log" ] && { cat "$work/mime.log"; fail "update-mime-database complained"; }
update-desktop-database "$prefix/share/applications" >"$work/desktop.log" 2>&1
[ -s "$work/desktop.log" ] && { cat "$work/desktop.log"; fail "update-desktop-database complained"; }

grep -qx "$type application/json" "$prefix/share/mime/subclasses" || fail "$type is not a kind of application/json"

content_type() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
example="$prefix/share/mivel/examples/loop.mivel.json"
found=$(content_type "$example")
[ "$found" = "$type" ] || fail "$example is of the type '$found'"
echo '{}' >"$work/other.json"
found=$(content_type "$work/other.json")
[ "$found" = application/json ] || fail "a plain JSON file is of the type '$found'"

gio mime "$type" >"$work/default.log" 2>&1
grep -q "^Default application for .*: $app_id.desktop\$" "$work/default.log" \
    || { cat "$work/default.log"; fail "$type does not open in $app_id.desktop"; }
echo "$example is $type, which opens in $app_id.desktop"
