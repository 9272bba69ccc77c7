#!/bin/sh
# The desktop program against kx2600-sim paced at 921600 bit/s, under Xvfb: start-up time,
# CPU while running (30 s), trace refreshes per second, idle CPU with USB, memory with
# eleven scope windows.
#   bench/wavetrak-bench.sh [--cpu N] [BUILD_DIR]      (default build/default)
# --cpu N runs the program, the simulator and Xvfb on CPU N alone. On a virtual machine a
# wake-up across CPUs can cost more than the work it wakes for, and where the scheduler
# happens to put the three processes then decides the running figure (seen: 4 to 8 % from
# run to run unpinned, 2.5 to 3.3 % on one CPU, same binary).
set -eu
pin=""
if [ "${1:-}" = "--cpu" ]; then
    [ -n "${2:-}" ] || { echo "--cpu needs a CPU number" >&2; exit 2; }
    pin="taskset -c $2"
    shift 2
fi
build=${1:-build/default}
bench="$build/bin/wavetrak_app_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target wavetrak_app_bench kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Folders of its own, so the user's settings, session and running program are left alone.
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$bench"
