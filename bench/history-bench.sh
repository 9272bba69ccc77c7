#!/bin/sh
# What the frame history and the trend log cost the desktop program against kx2600-sim
# paced at 921600 bit/s, under Xvfb: CPU while running with both off and on (alternating,
# one run), and resident memory with the history of eleven windows full.
#   bench/history-bench.sh [--cpu N] [BUILD_DIR]            (default build/default)
#   bench/history-bench.sh --trend-run SECONDS OUT_FOLDER [BUILD_DIR]
# --trend-run logs a run of SECONDS with the trend log on into OUT_FOLDER/trend.csv, checks
# the log with bench/check-trend-log.py and saves OUT_FOLDER/trend-plot.png and
# OUT_FOLDER/history-step-back.png.
set -eu
pin=""
if [ "${1:-}" = "--cpu" ]; then
    [ -n "${2:-}" ] || { echo "--cpu needs a CPU number" >&2; exit 2; }
    pin="taskset -c $2"
    shift 2
fi
run=""
if [ "${1:-}" = "--trend-run" ]; then
    [ -n "${3:-}" ] || { echo "--trend-run needs SECONDS and OUT_FOLDER" >&2; exit 2; }
    seconds=$2
    out=$(cd "$3" && pwd)
    run="--trend-run $seconds $out/trend.csv $out"
    shift 3
fi
build=${1:-build/default}
bench="$build/bin/wavetrak_history_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target wavetrak_history_bench kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" $run | tee "$work/out.txt"
if [ -n "$run" ]; then
    traced=$(awk '/^traced frames / { print $3 }' "$work/out.txt")
    python3 "$(dirname "$0")/check-trend-log.py" "$out/trend.csv" "$traced"
fi
