#!/usr/bin/env bash
# End-to-end cases: wavetrak-cli against kx2600-sim over a real pseudo-terminal.
# usage: e2e.sh CASE SIM CLI
# Every case starts its own simulator in a fresh folder and stops it on the way out.
set -u
CASE=$1
SIM=$2
CLI=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-e2e.XXXXXX")
# A name of its own: the serial port's lock file is named after it.
PORT="$WORK/kx-$(basename "$WORK")"
SIM_PID=
export XDG_CONFIG_HOME="$WORK/config"

cleanup() {
    if [ -n "$SIM_PID" ]; then kill "$SIM_PID" 2>/dev/null; wait "$SIM_PID" 2>/dev/null; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$WORK"/*.log; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
    exit 1
}

start_sim() {
    # --steady: the cases compare measurements, which a drifting, noisy signal would blur.
    "$SIM" --link "$PORT" --state-file "$WORK/state" --steady "$@" >"$WORK/sim.log" 2>&1 &
    SIM_PID=$!
    for _ in $(seq 400); do
        [ -L "$PORT" ] && [ -f "$WORK/state" ] && return 0
        sleep 0.05
    done
    fail "the simulator did not come up"
}

cli() {
    timeout 60 "$CLI" "$@"
}

# Every setting the simulator holds that the frame also has must read the same.
expect_settings_match() {
    cli info "$1" >"$WORK/info.log" || fail "info"
    local name value got checked=0
    while read -r name value; do
        got=$(awk -v n="$name" '$1 == n { print $2 }' "$WORK/info.log")
        [ -z "$got" ] && continue
        [ "$got" = "$value" ] || fail "$name: frame $got, simulator $value"
        checked=$((checked + 1))
    done <"$WORK/state"
    [ "$checked" -ge 25 ] || fail "only $checked settings compared"
}

expect_line() {
    grep -Eq "$2" "$1" || fail "no line matching '$2' in $1"
}

case "$CASE" in
capture_serial)
    start_sim --pace 38400
    cli send --port "$PORT" --baud 38400 33 16 >"$WORK/send.log" || fail "send"
    expect_line "$WORK/send.log" '^TimeBase 16  0\.5 ms$'
    cli send --port "$PORT" 6 7 >/dev/null || fail "send"
    cli send --port "$PORT" 26 9 >/dev/null || fail "send"
    # Waveform memory 0 recalled on CH1: the sequence then asks for the recalled trace.
    cli send --port "$PORT" 72 0 >/dev/null || fail "send"
    cli send --port "$PORT" 71 0 >/dev/null || fail "send"
    cli capture --port "$PORT" --baud 38400 -o "$WORK/frame.DSO" --picture "$WORK/screen.BMP" \
        >"$WORK/capture.log" 2>&1 || fail "capture"
    [ "$(stat -c %s "$WORK/frame.DSO")" = 18120 ] || fail "frame size"
    grep -q '^Wavetrak - Notes\.\.' "$WORK/frame.TXT" || fail "notes file"
    [ "$(stat -c %s "$WORK/screen.BMP")" = 9662 ] || fail "picture size"
    [ "$(head -c 2 "$WORK/screen.BMP")" = BM ] || fail "picture header"
    expect_settings_match "$WORK/frame.DSO"
    expect_line "$WORK/info.log" '^RecallShown +1'
    # CH1: a 1 kHz sine, 3 V peak to peak; CH2: a 500 Hz square, 0..2 V.
    expect_line "$WORK/capture.log" '^CPPCH1 3\.0V$'
    expect_line "$WORK/capture.log" '^CPERIODCH1 1\.00ms$'
    expect_line "$WORK/capture.log" '^CFREQCH1 1000\.00Hz$'
    expect_line "$WORK/capture.log" '^CPPCH2 2\.0V$'
    expect_line "$WORK/capture.log" '^CPERIODCH2 2\.00ms$'
    ;;
capture_faults)
    # Junk between replies, replies cut into small writes and a late answer.
    start_sim --garbage --chunk 50 --delay 30 --seed 5
    cli send --port "$PORT" 4 1 >"$WORK/send.log" || fail "send"
    expect_line "$WORK/send.log" '^Ch1Off 1$'
    # A name without the data extension: the notes go beside it, not over a neighbour.
    echo "a neighbour" >"$WORK/rTXT"
    cli capture --port "$PORT" -o "$WORK/run1" >"$WORK/capture.log" 2>&1 || fail "capture"
    expect_settings_match "$WORK/run1"
    expect_line "$WORK/capture.log" '^CFREQCH2 500\.00Hz$'
    grep -q '^Wavetrak - Notes\.\.' "$WORK/run1.TXT" || fail "notes file"
    [ "$(cat "$WORK/rTXT")" = "a neighbour" ] || fail "the neighbour was overwritten"
    ;;
silent)
    start_sim --silent
    cli capture --port "$PORT" -o "$WORK/frame.DSO" >"$WORK/capture.log" 2>&1 && fail "capture succeeded"
    expect_line "$WORK/capture.log" '^Receive time out\.$'
    [ -e "$WORK/frame.DSO" ] && fail "a frame was written"
    cli send --port "$PORT" 41 >"$WORK/send.log" 2>&1 && fail "send succeeded"
    expect_line "$WORK/send.log" '^Receive time out\.$'
    ;;
usb_capture)
    start_sim --usb
    cli capture --usb --port "$PORT" -o "$WORK/frame.DSO" --picture "$WORK/screen.BMP" \
        >"$WORK/capture.log" 2>&1 || fail "capture"
    [ "$(stat -c %s "$WORK/screen.BMP")" = 9662 ] || fail "picture size"
    expect_settings_match "$WORK/frame.DSO"
    expect_line "$WORK/info.log" '^LinkFlag +1  USB$'
    ;;
usb_unplug)
    start_sim --usb --unplug-after 20 --return-after 700
    cli poll --usb --port "$PORT" --frames 60 --seconds 30 >"$WORK/poll.log" 2>&1 || fail "poll"
    expect_line "$WORK/poll.log" '^USB device is disable\.$'
    expect_line "$WORK/poll.log" '^USB device is enabled\.$'
    expect_line "$WORK/poll.log" '^usb lost 1 back 1$'
    [ "$(grep -c 'USB device is disable' "$WORK/poll.log")" = 1 ] || fail "loss shown more than once"
    ;;
poll_trend_log)
    # One line per frame with new traces, the same columns as a window's log; a log that
    # cannot be written is reported and the polling goes on.
    start_sim
    cli poll --port "$PORT" --frames 60 --log "$WORK/trend.csv" --stats >"$WORK/poll.log" \
        2>"$WORK/poll.err" || fail "poll"
    traced=$(awk '/^traced frames / { print $3 }' "$WORK/poll.log")
    [ -n "$traced" ] && [ "$traced" -gt 5 ] || fail "traced frames: '$traced'"
    [ "$(wc -l <"$WORK/trend.csv")" = $((traced + 1)) ] || fail "lines against $traced frames"
    head -1 "$WORK/trend.csv" | grep -q '^Time,CH1 P.P (V),' || fail "header"
    # CH1 is a 1 kHz sine of 3 V peak to peak.
    awk -F, 'NR > 1 && ($2 != "3.0" || $5 != "1000.00") { bad = 1 } END { exit bad }' \
        "$WORK/trend.csv" || fail "values"
    # --stats: the statistics of the run's lines, the same table stats makes of the log.
    expect_line "$WORK/poll.log" "^CH1 P\.P \(V\),$traced,3,3,3,3,0\$"
    cli stats "$WORK/trend.csv" >"$WORK/stats.csv" || fail "stats of the log"
    sed -n '/^measurement,count,last,min,max,mean,sd$/,$p' "$WORK/poll.log" |
        cmp -s - "$WORK/stats.csv" || fail "poll --stats differs from stats of its log"
    [ "$(wc -l <"$WORK/stats.csv")" = 35 ] || fail "a statistics row for each of 34 columns"
    cli poll --port "$PORT" --frames 20 --log "$WORK/missing/trend.csv" >"$WORK/bad.log" 2>&1 &&
        fail "an unwritable log was not reported"
    expect_line "$WORK/bad.log" '^The trend log cannot be written\.$'
    expect_line "$WORK/bad.log" '^frames 20$'
    ;;
poll_with_drops)
    # A lost reply costs one time-out interval while polling; polling goes on.
    start_sim --drop 0.05 --seed 3
    cli poll --port "$PORT" --frames 80 --seconds 60 >"$WORK/poll.log" 2>&1 || fail "poll"
    expect_line "$WORK/poll.log" '^frames 80$'
    # A limit far beyond any run is no limit at all.
    cli poll --port "$PORT" --frames 3 --seconds 9223372036854775807 >"$WORK/long.log" 2>&1 ||
        fail "poll with a long limit"
    ;;
poll_limits)
    # --seconds alone polls for that long, past the 20 frames of a poll given no limit; a
    # run ended by its time limit succeeds and reports no empty frame rate.
    start_sim --pace 921600
    cli poll --port "$PORT" --seconds 4 --log "$WORK/trend.csv" >"$WORK/seconds.log" 2>&1 ||
        fail "poll --seconds"
    frames=$(awk '/^frames / { print $2 }' "$WORK/seconds.log")
    [ -n "$frames" ] && [ "$frames" -gt 40 ] || fail "frames in 4 s: '$frames'"
    traced=$(awk '/^traced frames / { print $3 }' "$WORK/seconds.log")
    [ "$(wc -l <"$WORK/trend.csv")" = $((traced + 1)) ] || fail "lines against $traced frames"
    cli poll --port "$PORT" --frames 1000000 --seconds 2 >"$WORK/both.log" 2>&1 ||
        fail "poll ended by its time limit"
    grep -q '^FrameRate = $' "$WORK/both.log" && fail "empty frame rate"
    cli poll --port "$PORT" --frames 5 --seconds 30 >"$WORK/frames.log" 2>&1 || fail "poll --frames"
    expect_line "$WORK/frames.log" '^frames 5$'
    ;;
poll_resumes)
    # The cable pulled and plugged back in under a poll on the serial link: the poll sets
    # up and runs again by itself, so the frames asked for all come.
    start_sim --usb --unplug-after 20 --return-after 700
    cli poll --port "$PORT" --frames 60 --seconds 30 >"$WORK/poll.log" 2>&1 || fail "poll"
    expect_line "$WORK/poll.log" 'was lost\.$'
    expect_line "$WORK/poll.log" 'is back\.$'
    expect_line "$WORK/poll.log" '^frames 60$'
    ;;
sim_stops_while_answering)
    # Commands queued behind a slow answer do not hold up a stop request.
    start_sim --delay 2000
    exec 3<>"$PORT"
    stty raw -echo <&3 || fail "stty"
    for _ in $(seq 10); do printf '\x02004100000041\x03' >&3; done
    sleep 0.5
    kill -TERM "$SIM_PID"
    for _ in $(seq 100); do kill -0 "$SIM_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$SIM_PID" 2>/dev/null && fail "the simulator still runs 10 s after SIGTERM"
    wait "$SIM_PID"
    status=$?
    SIM_PID=
    exec 3>&-
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
client_killed)
    # A client killed in the middle of the traces must not lock the line for the next one.
    start_sim --pace 9600
    "$CLI" poll --port "$PORT" --frames 1000 --seconds 30 >"$WORK/killed.log" 2>&1 &
    CLIENT_PID=$!
    sleep 1.5
    kill -KILL "$CLIENT_PID"
    wait "$CLIENT_PID" 2>/dev/null
    cli send --port "$PORT" 41 >"$WORK/send.log" 2>&1 || fail "send after a killed client"
    expect_line "$WORK/send.log" '^reply <STX>0040000400000044<ETX>$'
    ;;
no_port)
    cli capture --port "$WORK/absent" -o "$WORK/frame.DSO" >"$WORK/capture.log" 2>&1 &&
        fail "capture succeeded"
    expect_line "$WORK/capture.log" '^COM port setting error !$'
    # The command line has no port dialog to send the user to.
    expect_line "$WORK/capture.log" "^$WORK/absent does not exist: .* --port PATH\\.$"
    grep -q "Comm\. Port" "$WORK/capture.log" && fail "sent to a dialog the command line lacks"
    cli capture --usb --port "$WORK/absent" -o "$WORK/frame.DSO" >"$WORK/usb.log" 2>&1 &&
        fail "capture succeeded"
    expect_line "$WORK/usb.log" '^USB is not available\.$'
    ;;
*)
    echo "unknown case $CASE"
    exit 2
    ;;
esac
echo "PASS: $CASE"
