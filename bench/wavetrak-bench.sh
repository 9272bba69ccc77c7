#!/bin/sh
# The desktop program against kx2600-sim paced at 921600 bit/s, under Xvfb: start-up time,
# CPU while running (30 s), trace refreshes per second, idle CPU with USB, memory with
# eleven scope windows (and the frame history's part of it); widget paints and paint passes a
# second; CPU per displayed frame beside the engine's own cost of a frame (wavetrak_bench: a
# traces and a settings reply decoded, a new frame loaded and rendered).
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
engine="$build/bin/wavetrak_bench"
for program in "$bench" "$engine"; do
    [ -x "$program" ] || { echo "build $program first (cmake --build $build --target wavetrak_app_bench wavetrak_bench kx2600-sim)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Folders of its own, so the user's settings, session and running program are left alone.
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" | tee "$work/app.txt"

# The engine's CPU time for one frame, in microseconds, from the benchmarks' CSV lines.
$pin "$engine" --benchmark_format=csv \
    --benchmark_filter='^(BM_TracesReply/2048|BM_SettingsReply/2048|BM_LoadNewFrameWithFullRender)$' \
    2>/dev/null >"$work/engine.csv"
awk -F, -v app="$work/app.txt" '
    /^"BM_/ { unit = $5; t = $4; gsub(/"/, "", unit)
              t = unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : t
              sum += t; parts = parts sprintf("%s %.1f us; ", $1, t) }
    END {
        while ((getline line < app) > 0)
            if (line ~ /^CPU per displayed frame:/) { split(line, f, ":"); perFrame = f[2] + 0 }
        printf "engine cost of a frame:         %.1f us (%s)\n", sum, parts
        if (perFrame > 0 && sum > 0)
            printf "CPU per displayed frame / engine cost: %.0f\n", perFrame * 1000 / sum
    }' "$work/engine.csv"
