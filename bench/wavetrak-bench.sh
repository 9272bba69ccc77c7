#!/bin/sh
# The desktop program against kx2600-sim paced at 921600 bit/s, under Xvfb: start-up time,
# CPU while running (30 s), trace refreshes per second, idle CPU with USB, memory with
# eleven scope windows.
#   bench/wavetrak-bench.sh [BUILD_DIR]      (default build/default)
set -eu
build=${1:-build/default}
bench="$build/bin/wavetrak_app_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target wavetrak_app_bench kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Folders of its own, so the user's settings, session and running program are left alone.
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bench"
