#!/bin/sh
# What the Spectrum page and the measurement statistics cost the desktop program against
# kx2600-sim paced at 921600 bit/s, under Xvfb: CPU while running with both off and both on
# (the Spectrum page shown and live, the statistics strip shown), alternating in one run.
#   bench/spectrum-bench.sh [--cpu N] [BUILD_DIR]            (default build/default)
# --cpu N runs the program, the simulator and Xvfb on CPU N alone (see wavetrak-bench.sh).
set -eu
pin=""
if [ "${1:-}" = "--cpu" ]; then
    [ -n "${2:-}" ] || { echo "--cpu needs a CPU number" >&2; exit 2; }
    pin="taskset -c $2"
    shift 2
fi
build=${1:-build/default}
bench="$build/bin/wavetrak_spectrum_cpu_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target wavetrak_spectrum_cpu_bench kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$bench"
