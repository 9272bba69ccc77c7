#!/bin/bash
# The reference, persistence, gate and mask commands on the sample: good input works,
# bad input is refused by name or with the usage text, and nothing is written for it.
# usage: analysis.sh WAVETRAK-CLI SAMPLE.DSO
set -u
cli=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
failed=0

# name, expected exit status, a text the output must hold, then the command's words.
expect() {
    local name=$1 status=$2 text=$3
    shift 3
    local out
    out=$("$cli" "$@" 2>&1)
    local got=$?
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL: $name: status $got, output: $out"
        failed=1
    fi
}

# A folder of frames as a history export writes it, one of them with a glitch, and a
# damaged frame.
mkdir "$work/frames" "$work/empty"
for n in 1 2 3 4 5; do cp "$sample" "$work/frames/frame000$n.DSO"; done
cp "$sample" "$work/glitch.DSO"
printf '\x00\x00\x00\x00' | dd of="$work/glitch.DSO" bs=1 seek=2210 conv=notrunc status=none
cp "$work/glitch.DSO" "$work/frames/frame0006.DSO"
head -c 18000 "$sample" >"$work/damaged.DSO"

expect "render --reference" 0 "" render "$sample" --reference "$work/glitch.DSO" -o "$work/ref.png"
expect "render --reference svg" 0 "" render "$sample" --reference "$sample" --math 6 -o "$work/ref.svg"
expect "render --math 6 needs a reference" 2 "usage: wavetrak-cli render" render "$sample" --math 6 -o "$work/x.png"
expect "damaged reference" 1 "damaged.DSO" render "$sample" --reference "$work/damaged.DSO" -o "$work/no.png"
expect "render --persistence" 0 "" render --persistence "$work/frames" -o "$work/persist.png" --scale 2
expect "render --persistence svg" 0 "" render --persistence "$work/frames" --frames 2 -o "$work/persist.svg"
expect "folder without frames" 1 "empty: no frames" render --persistence "$work/empty" -o "$work/no.png"
expect "persistence and a file" 2 "usage: wavetrak-cli render" render "$sample" --persistence "$work/frames" -o "$work/no.png"
expect "info --gate" 0 "GATE CFREQCH1   1000.00Hz" info "$sample" --gate 0,10
expect "info --gate short" 0 "GATE CPERIODCH1 < 1 period" info "$sample" --gate 2,3
for bad in 3,2 0,11 -1,4 2 a,b 2,2 ""; do
    expect "info --gate $bad" 2 "usage: wavetrak-cli info" info "$sample" --gate "$bad"
done
expect "mask pass" 0 "PASS" mask "$sample" --reference "$sample" --volts 0.05 --time 0
expect "mask fail" 1 "FAIL CH1 point 100" mask "$work/glitch.DSO" --reference "$sample" --volts 0.05 --time 0
expect "mask within time" 1 "FAIL CH1 point 100" mask "$work/glitch.DSO" --reference "$sample" --volts 0.05 --time 0.0001
expect "mask damaged" 2 "damaged.DSO" mask "$sample" --reference "$work/damaged.DSO" --volts 0.05 --time 0
for bad in "--volts -1 --time 0" "--volts 0.1" "--volts x --time 0" "--time 0 --volts nan"; do
    # shellcheck disable=SC2086
    expect "mask $bad" 2 "usage: wavetrak-cli mask" mask "$sample" --reference "$sample" $bad
done
expect "export --reference" 0 "" export "$sample" --reference "$work/glitch.DSO" -o "$work/ref.csv"
expect "export --reference to a session" 2 "usage: wavetrak-cli export" export "$sample" --reference "$sample" -o "$work/x.sr"

[ -e "$work/no.png" ] && { echo "FAIL: a refused picture was written"; failed=1; }
head -1 "$work/ref.csv" | grep -qx 'time (s),CH1 (V),CH2 (V),REF CH1 (V),REF CH2 (V)' ||
    { echo "FAIL: CSV header"; failed=1; }
grep -q 'id="reference-ch1-0"' "$work/ref.svg" || { echo "FAIL: no reference in the SVG"; failed=1; }
for picture in ref.png persist.png; do
    [ "$(head -c 8 "$work/$picture" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        { echo "FAIL: $picture is no PNG"; failed=1; }
done
grep -q '<svg' "$work/persist.svg" || { echo "FAIL: persistence SVG"; failed=1; }
[ $failed = 0 ] && echo "PASS: analysis"
