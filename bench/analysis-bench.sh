#!/bin/sh
# What persistence of 100 frames and the mask test cost the desktop program against
# kx2600-sim paced at 921600 bit/s, under Xvfb: CPU while running with both off and on
# (alternating, one run), then the engine's cost of each per traced frame.
#   bench/analysis-bench.sh [--cpu N] [BUILD_DIR]            (default build/default)
set -eu
pin=""
if [ "${1:-}" = "--cpu" ]; then
    [ -n "${2:-}" ] || { echo "--cpu needs a CPU number" >&2; exit 2; }
    pin="taskset -c $2"
    shift 2
fi
build=${1:-build/default}
bench="$build/bin/wavetrak_analysis_bench"
engine="$build/bin/wavetrak_bench"
for program in "$bench" "$engine"; do
    [ -x "$program" ] || { echo "build $program first (cmake --build $build --target wavetrak_analysis_bench wavetrak_bench kx2600-sim)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$bench"
$pin "$engine" --benchmark_filter='^(BM_PersistenceSlideOneFrame|BM_PersistenceShading|BM_MaskTestFrame)$'
