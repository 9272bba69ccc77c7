#!/usr/bin/env bash
# wavetrak --demo must neither read nor write the user's settings, session or picture.
# usage: demo-keeps-user-files.sh WAVETRAK SAMPLE.DSO
set -u
WAVETRAK=$1
SAMPLE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-demo.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_CONFIG_HOME/wavetrak" "$XDG_DATA_HOME/wavetrak" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Port Devices]\nCOM1=/dev/null-user\n' >"$XDG_CONFIG_HOME/wavetrak/KX2600.ini"
cp "$SAMPLE" "$XDG_DATA_HOME/wavetrak/OSCTEMP.DSO"
printf 'the user notes\r\n' >"$XDG_DATA_HOME/wavetrak/OSCTEMP.TXT"
printf 'BM user picture' >"$XDG_DATA_HOME/wavetrak/Test.BMP"
before=$(cd "$WORK" && find config data -type f | sort | xargs md5sum)

QT_QPA_PLATFORM=offscreen timeout 60 "$WAVETRAK" --demo --quit-after 4 >"$WORK/run.log" 2>&1
status=$?
after=$(cd "$WORK" && find config data -type f | sort | xargs md5sum)
if [ "$status" -ne 0 ]; then echo "FAIL: wavetrak --demo exited with $status"; cat "$WORK/run.log"; exit 1; fi
if [ "$before" != "$after" ]; then
    echo "FAIL: the user's files changed"; diff <(echo "$before") <(echo "$after"); exit 1
fi
echo "PASS: demo_keeps_user_files"
