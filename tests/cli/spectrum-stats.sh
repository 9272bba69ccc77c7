#!/usr/bin/env bash
# The spectrum of a data file and the statistics of a trend log, on good and bad input:
# an unknown choice gets the usage text, a damaged file is named, a trace that has no
# spectrum writes nothing and says why.
# usage: spectrum-stats.sh CLI SAMPLE.DSO
set -u
CLI=$1
SAMPLE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-spectrum.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_line() {
    grep -Eq -e "$2" "$1" || fail "no line matching '$2' in $1"
}

# The sample's CH1 is a 1 kHz sine of 2 V peak at 1 ms a division: 50 kS/s, 100 Hz bins.
"$CLI" spectrum "$SAMPLE" -o "$WORK/ch1.csv" >"$WORK/out" 2>&1 || fail "spectrum of CH1"
expect_line "$WORK/out" '^peak 1000 3\.00[0-9]+$'
[ "$(head -1 "$WORK/ch1.csv")" = "frequency (Hz),CH1 (dBV)" ] || fail "CSV header"
[ "$(wc -l <"$WORK/ch1.csv")" = 252 ] || fail "a row a bin from 0 Hz to 25 kHz"
expect_line "$WORK/ch1.csv" '^25000,-?[0-9]+\.[0-9]{4}$'
"$CLI" spectrum "$SAMPLE" --channel 2 --window flattop --unit vrms -o "$WORK/ch2.csv" \
    >"$WORK/out" 2>&1 || fail "spectrum of CH2"
[ "$(head -1 "$WORK/ch2.csv")" = "frequency (Hz),CH2 (V RMS)" ] || fail "CH2 header"
expect_line "$WORK/out" '^peak 1000 0\.66[0-9]+$'
for window in rectangular hann flattop blackman-harris; do
    "$CLI" spectrum "$SAMPLE" --window "$window" --unit dbu -o "$WORK/$window.svg" >/dev/null ||
        fail "SVG with $window"
done
head -c 4 "$WORK/hann.svg" | grep -q '<svg' || fail "SVG"
"$CLI" spectrum "$SAMPLE" -o "$WORK/ch1.png" >/dev/null || fail "PNG"
[ "$(head -c 8 "$WORK/ch1.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "PNG"

usage() {
    "$CLI" spectrum "$@" >"$WORK/out" 2>&1
    [ $? = 2 ] || fail "spectrum $*: exit status"
    expect_line "$WORK/out" '^usage: wavetrak-cli spectrum FILE\.DSO'
}
usage "$SAMPLE" --window kaiser -o "$WORK/x.csv"
usage "$SAMPLE" --unit dbw -o "$WORK/x.csv"
usage "$SAMPLE" --channel 3 -o "$WORK/x.csv"
usage "$SAMPLE" -o "$WORK/x.gif"
usage "$SAMPLE"

refused() {
    local file=$1 reason=$2
    "$CLI" spectrum "$file" "${@:3}" -o "$WORK/refused.csv" >"$WORK/out" 2>&1 &&
        fail "$reason: not refused"
    [ -e "$WORK/refused.csv" ] && fail "$reason: a spectrum was written"
    expect_line "$WORK/out" "$reason"
}
head -c 1000 "$SAMPLE" >"$WORK/short.DSO"
refused "$WORK/short.DSO" "short\.DSO holds 1000 bytes"
refused "$SAMPLE" "^No spectrum of .*sample\.DSO: The maths is off\.$" --channel math
# Byte 18080 is the time base, 18078 and 18079 the channels' off flags.
cp "$SAMPLE" "$WORK/damaged.DSO"
printf '\x63' | dd of="$WORK/damaged.DSO" bs=1 seek=18080 conv=notrunc status=none
refused "$WORK/damaged.DSO" "time base is damaged"
cp "$SAMPLE" "$WORK/off.DSO"
printf '\x01' | dd of="$WORK/off.DSO" bs=1 seek=18079 conv=notrunc status=none
refused "$WORK/off.DSO" "^No spectrum of .*off\.DSO: CH2 is off\.$" --channel 2

# stats: an older log of the first columns alone, blanks and ??? not counted.
printf 'Time,CH1 P.P (V),CH1 FREQ. (Hz)\n%s\n%s\n%s\n' \
    "2024-03-05 14:07:09.250,0.0040,250.00" "2024-03-05 14:07:09.350,,???" \
    "2024-03-05 14:07:09.450,0.0060,1000" >"$WORK/old.csv"
"$CLI" stats "$WORK/old.csv" >"$WORK/stats" 2>&1 || fail "stats"
printf '%s\n' "measurement,count,last,min,max,mean,sd" "CH1 P.P (V),2,0.006,0.004,0.006,0.005,0.00141421" \
    "CH1 FREQ. (Hz),2,1000,250,1000,625,530.33" | cmp -s - "$WORK/stats" || fail "stats table: $(cat "$WORK/stats")"
"$CLI" stats >"$WORK/out" 2>&1
[ $? = 2 ] || fail "stats without a log"
expect_line "$WORK/out" '^usage: wavetrak-cli stats LOG\.csv$'
"$CLI" stats "$WORK/missing.csv" >"$WORK/out" 2>&1 && fail "a missing log"
expect_line "$WORK/out" 'missing\.csv'
: >"$WORK/empty.csv"
"$CLI" stats "$WORK/empty.csv" >"$WORK/out" 2>&1 && fail "an empty log"
expect_line "$WORK/out" 'empty\.csv: not a trend log'
"$CLI" stats "$WORK" >"$WORK/out" 2>&1 && fail "a folder"

"$CLI" --help >"$WORK/help"
expect_line "$WORK/help" '^usage: wavetrak-cli spectrum FILE\.DSO'
expect_line "$WORK/help" '^usage: wavetrak-cli stats LOG\.csv$'
expect_line "$WORK/help" '--log FILE\.csv\] \[--stats\]'

[ "$failures" = 0 ] && echo "PASS: spectrum and stats"
