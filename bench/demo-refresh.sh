#!/bin/sh
# How often `wavetrak --demo` refreshes its traces: the trace and settings requests its
# simulator reads over a span of seconds, counted by strace on the simulator (offscreen, in
# folders of its own so the user's files are left alone).
#   bench/demo-refresh.sh [SECONDS] [BUILD_DIR]      (default 20 s, build/default)
set -eu
seconds=${1:-20}
bin=${2:-build/default}/bin
command -v strace >/dev/null || { echo "needs strace" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    QT_QPA_PLATFORM=offscreen "$bin/wavetrak" --demo --quit-after $((seconds + 12)) \
    >/dev/null 2>&1 &
app=$!
sleep 6  # past the setup sequence, into the run
sim=$(pgrep -P "$app" kx2600-sim)
timeout "$seconds" strace -p "$sim" -e trace=read -s 64 -o "$work/reads" 2>/dev/null || true
traces=$(grep -c '020000040003' "$work/reads" || true)
settings=$(grep -c '020000040009' "$work/reads" || true)
awk -v t="$traces" -v s="$settings" -v n="$seconds" 'BEGIN {
    printf "trace requests:    %d in %d s, %.2f /s\nsettings requests: %d in %d s, %.2f /s\n",
           t, n, t / n, s, n, s / n }'
wait "$app" || true
