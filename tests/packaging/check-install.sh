#!/bin/bash
# Installs the build into a temporary prefix and checks what a desktop gets: the programs,
# the desktop entry and AppStream data (validated), icons, manual pages, the udev rule and
# the manual; then runs the installed wavetrak-cli on the sample data file.
# Usage: check-install.sh BUILD_DIR VERSION SAMPLE.DSO "PROGRAM;PROGRAM;..."
set -u

build_dir=$1
version=$2
sample=$3
IFS=';' read -r -a programs <<<"$4"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
need_tool() {
    command -v "$1" >/dev/null 2>&1 || {
        echo "FAIL: $1 is missing (install the package $2)"
        exit 1
    }
}
need_file() {
    [ -f "$prefix/$1" ] || fail "not installed: $1"
}

need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool readelf binutils

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install"
    exit 1
fi
rm -f "$prefix.log"

app_id=org.wavetrak.Wavetrak
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml

for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "not installed: bin/$program"
    need_file "share/man/man1/$program.1.gz"
    gzip -dc "$prefix/share/man/man1/$program.1.gz" 2>/dev/null | head -1 | grep -q '^\.TH' ||
        fail "share/man/man1/$program.1.gz is no manual page"
    # An installed program must not reach back into the build tree.
    if readelf -d "$prefix/bin/$program" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build_dir"; then
        fail "bin/$program keeps a run path into the build tree"
    fi
done

need_file "$desktop"
need_file "$metainfo"
need_file share/icons/hicolor/scalable/apps/wavetrak.svg
for size in 16 22 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/wavetrak.png
    need_file "$icon"
    if [ -f "$prefix/$icon" ]; then
        # Width and height sit at bytes 16..23 of a PNG's header.
        read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$prefix/$icon")"
        width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
        height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
        [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height, not $size x $size"
    fi
done
need_file lib/udev/rules.d/70-wavetrak-kx2600.rules
grep -Eq 'ATTRS\{idVendor\}=="0403".*TAG\+="uaccess"' "$prefix/lib/udev/rules.d/70-wavetrak-kx2600.rules" ||
    fail "the udev rule does not tag the FTDI converter's serial device uaccess"
need_file share/doc/wavetrak/copyright
need_file share/doc/wavetrak/changelog.gz

# The desktop entry, the AppStream data and the icon must name each other.
desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate $metainfo"
grep -q '^Icon=wavetrak$' "$prefix/$desktop" || fail "$desktop names another icon"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop" | head -1)
if [[ " ${programs[*]} " == *" wavetrak "* ]]; then
    [ -x "$prefix/bin/$exec_program" ] || fail "$desktop starts $exec_program, which is not installed"
    # Help opens the manual from here when the program runs installed.
    need_file share/doc/wavetrak/index.html
    # The automation example the manual shows.
    need_file share/doc/wavetrak/remote-log.py
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
    fail "$metainfo launches another desktop entry"
newest=$(grep -o '<release version="[^"]*"' "$prefix/$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "$metainfo: newest release $newest, the project is at $version"
gzip -dc "$prefix/share/doc/wavetrak/changelog.gz" | head -1 | grep -qF "wavetrak ($version)" ||
    fail "changelog.gz does not start at version $version"

# The installed command-line tool reads the sample as the built one does.
if [[ " ${programs[*]} " == *" wavetrak-cli "* ]]; then
    if ! out=$("$prefix/bin/wavetrak-cli" info "$sample" 2>&1); then
        echo "$out"
        fail "installed wavetrak-cli info $sample"
    fi
    grep -q '[0-9]' <<<"$out" || fail "installed wavetrak-cli info printed nothing useful"
else
    fail "wavetrak-cli is not built"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install layout: all checks passed"
