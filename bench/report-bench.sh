#!/bin/sh
# Time and size of the PDF report of the sample data file.
#   bench/report-bench.sh BUILD_DIR [RUNS]
# Prints the mean wall time of `wavetrak-cli report` and the PDF's size; fails when the
# PDF reaches 1 MB.
set -eu
build=${1:?usage: report-bench.sh BUILD_DIR [RUNS]}
runs=${2:-20}
cli="$build/src/cli/wavetrak-cli"
sample="$build/samples/sample.DSO"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

start=$(date +%s%N)
i=0
while [ "$i" -lt "$runs" ]; do
    "$cli" report "$sample" -o "$work/report.pdf" --time "10:15:00" 2>/dev/null
    i=$((i + 1))
done
end=$(date +%s%N)

size=$(stat -c %s "$work/report.pdf")
echo "wavetrak-cli report: $runs runs, mean $(((end - start) / runs / 1000000)) ms, PDF $size bytes"
if [ "$size" -ge 1048576 ]; then
    echo "the report PDF is 1 MB or more" >&2
    exit 1
fi
