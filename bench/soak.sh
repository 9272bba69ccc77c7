#!/bin/sh
# One hour of the desktop program against kx2600-sim paced at 921600 bit/s, under Xvfb, RUN
# in one window, with a fault every five minutes in turn (10 s of silence, 2 s of garbage,
# 1-byte chunks for 30 s, 10 % of replies dropped for 30 s; with --usb also an unplug and
# replug, after which it presses "Setup Para." and RUN as a user would) and a picture capture
# and a data-file save every ten minutes. It samples memory, descriptors, frames per second and
# CPU each minute and ends with tables and a verdict.
#   bench/soak.sh [--minutes N] [--fault-every SECONDS] [--saves-every SECONDS] [--usb] [BUILD_DIR]
set -eu
args=""
while [ $# -gt 0 ]; do
    case "$1" in
    --minutes | --fault-every | --saves-every) args="$args $1 $2"; shift 2 ;;
    --usb) args="$args --usb"; shift ;;
    *) break ;;
    esac
done
build=${1:-build/default}
soak="$build/bin/wavetrak_soak"
[ -x "$soak" ] || { echo "build $soak first (cmake --build $build --target wavetrak_soak kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Folders of its own, so the user's settings, session and running program are left alone.
# shellcheck disable=SC2086
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$soak" $args
