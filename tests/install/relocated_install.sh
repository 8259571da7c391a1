#!/bin/sh
# Installs the build into a temporary prefix, other than the one it was
# configured for, and checks that the installed programs run from another
# folder and find their map there.
# Usage: relocated_install.sh CMAKE BUILD_DIR CONFIGURED_DATA_DIR APP_ID
set -u
cmake=$1
build=$2
configured_data=$3
app_id=$4

# With a map in the configured folder, a run would prove nothing.
if [ -e "$configured_data/toulouse-map.bmp" ]; then
    echo "A map is installed in $configured_data: skipped"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/moved"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install"; }

for file in bin/mivel bin/mivel-trace bin/mivel-import-gtfs share/mivel/toulouse-map.bmp \
    "share/applications/$app_id.desktop" share/icons/hicolor/64x64/apps/mivel.png \
    "share/metainfo/$app_id.metainfo.xml" share/man/man1/mivel.1.gz share/man/man1/mivel-trace.1.gz \
    share/man/man1/mivel-import-gtfs.1.gz share/mivel/examples/valmorin-feed.zip \
    share/doc/mivel/copyright share/doc/mivel/changelog.gz \
    share/doc/mivel/line-files.md share/doc/mivel/line-file.schema.json "share/mime/packages/$app_id.xml" \
    share/mivel/examples/long-line.mivel.json share/mivel/examples/long-line-map.png \
    share/mivel/examples/loop.mivel.json share/mivel/examples/loop-map.png \
    share/mivel/examples/crossing.mivel.json share/mivel/examples/crossing-map.png; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done

mkdir "$work/elsewhere"
cd "$work/elsewhere" || fail "cd"
"$prefix/bin/mivel" --version | grep -q '^mivel ' || fail "mivel --version"
"$prefix/bin/mivel-trace" --ticks 200 --frame frame.png >/dev/null || fail "mivel-trace found no map"
head -c 8 frame.png | od -An -c | grep -q 'P   N   G' || fail "no PNG frame written"
"$prefix/bin/mivel-import-gtfs" "$prefix/share/mivel/examples/valmorin-feed.zip" -o town.mivel.json >/dev/null 2>&1 \
    || fail "mivel-import-gtfs imported no example feed"
[ -s town.mivel.json ] && [ -s town-map.png ] || fail "no line file and map written"
echo "Installed into $prefix; the programs ran from $work/elsewhere"
