#!/usr/bin/env bash
# What wavetrak-cli says when a file cannot be used: each message names the file and the
# cause. A settings file that is no readable regular file is named, the defaults are
# used, and the command never waits on it.
# usage: messages.sh CLI SAMPLE.DSO
set -u
CLI=$1
SAMPLE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-messages.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

head -c 18119 "$SAMPLE" >"$WORK/short.DSO"
mkdir "$WORK/folder.DSO"

# STATUS PHRASE COMMAND...: the command ends with the status and says the phrase.
expect() {
    local status=$1 phrase=$2
    shift 2
    local output got
    output=$(timeout 20 "$CLI" "$@" 2>&1)
    got=$?
    [ "$got" -eq "$status" ] || fail "$*: exit $got, not $status"
    grep -qF -- "$phrase" <<<"$output" || fail "$*: no '$phrase' in: $output"
}

data_cases=(
    "Data isn't verified..
$WORK/short.DSO holds 18119 bytes; a data file holds 18120.|info $WORK/short.DSO"
    "File access denied
$WORK/folder.DSO is a folder.|info $WORK/folder.DSO"
    "File not found
$WORK/missing.DSO|export $WORK/missing.DSO -o $WORK/x.csv"
    "Data isn't verified..
$WORK/short.DSO holds 18119 bytes|render $WORK/short.DSO -o $WORK/x.png"
    "File access denied
$WORK/folder.DSO is a folder.|report $WORK/folder.DSO -o $WORK/x.pdf"
    "File not found
$WORK/none/x.csv: the folder $WORK/none does not exist.|export $SAMPLE -o $WORK/none/x.csv"
)
for entry in "${data_cases[@]}"; do
    # shellcheck disable=SC2086  # the command's words
    expect 1 "${entry%%|*}" ${entry#*|}
done

# The settings file in the way of each command that reads it.
settings="$XDG_CONFIG_HOME/wavetrak/KX2600.ini"
mkdir -p "$XDG_CONFIG_HOME/wavetrak"
for kind in pipe folder large; do
    rm -rf "$settings"
    case $kind in
        pipe) mkfifo "$settings"; cause="it is a named pipe, not a file" ;;
        folder) mkdir "$settings"; cause="it is a folder" ;;
        large) head -c 1048577 /dev/zero | tr '\0' ';' >"$settings"; cause="it is larger than 1 MB" ;;
    esac
    said="The settings file $settings cannot be read: $cause. The defaults are used."
    expect 0 "$said" render "$SAMPLE" -o "$WORK/$kind.png"
    expect 0 "$said" report "$SAMPLE" -o "$WORK/$kind.pdf"
    expect 1 "$said" send --port "$WORK/absent" 41
done
[ -p "$settings" ] || [ -f "$settings" ] || [ -d "$settings" ] || fail "the settings file is gone"

[ "$failures" -eq 0 ] && echo "PASS: messages"
exit "$failures"
