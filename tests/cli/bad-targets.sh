#!/usr/bin/env bash
# Files that cannot be written: each save of wavetrak-cli names the file and the system's
# cause, exits 1 and leaves what was there as it was, with no temporary file beside it.
# usage: bad-targets.sh CLI SAMPLE.DSO
set -u
CLI=$1
SAMPLE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-bad.XXXXXX")
chmod 755 "$WORK"
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
cp "$SAMPLE" "$WORK/sample.DSO"
chmod 644 "$WORK/sample.DSO"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The saves, by the name of the file they write.
save() {
    case "$1" in
        *.png) "$CLI" render "$WORK/sample.DSO" -o "$1" --scale 8 --grid full ;;
        *.svg) "$CLI" render "$WORK/sample.DSO" -o "$1" --grid full ;;
        *.pdf) "$CLI" report "$WORK/sample.DSO" -o "$1" --time 10:15:00 ;;
        *) "$CLI" export "$WORK/sample.DSO" -o "$1" ;;
    esac
}

# A disk that fills up: writes past 1 KiB fail (the session archive, smaller than that,
# finds no room at all).
save_on_full_disk() {
    (
        trap '' XFSZ
        case "$1" in
            *.sr) ulimit -f 0 ;;
            *) ulimit -f 1 ;;
        esac
        save "$1"
    )
}

# The content of a file, or that it is a folder or is not there.
content() {
    if [ -d "$1" ]; then
        echo "(folder)"
    elif [ -e "$1" ]; then
        cksum <"$1"
    else
        echo "(none)"
    fi
}

# CASE TARGET MESSAGE CAUSE COMMAND...: the command fails with the message and the
# target's name followed by the cause (none when empty), the target keeps its content and
# the folder holds nothing new.
expect_kept() {
    local case=$1 target=$2 message=$3 cause=$4
    shift 4
    local folder before after
    folder=$(dirname "$target")
    before=$(ls -A "$folder" | sort | tr '\n' ' ')
    local old
    old=$(content "$target")
    # Through a pipe: a full disk must not swallow the message.
    local output status
    output=$("$@" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "$case $target: exit $status, not 1"
    grep -qF "$message" <<<"$output" || fail "$case $target: no '$message' in: $output"
    grep -qF "$target$cause" <<<"$output" || fail "$case $target: not named with '$cause' in: $output"
    [ "$(content "$target")" = "$old" ] || fail "$case $target: changed"
    after=$(ls -A "$folder" | sort | tr '\n' ' ')
    [ "$before" = "$after" ] || fail "$case $target: the folder now holds $after"
}

# The build may sit in a folder only root can enter: nobody runs a copy of the program.
NOBODY_CLI="$CLI"
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$WORK/bin"
    cp "$CLI" "$WORK/bin/wavetrak-cli"
    chmod 755 "$WORK" "$WORK/bin" "$WORK/bin/wavetrak-cli"
    NOBODY_CLI="$WORK/bin/wavetrak-cli"
fi

for name in kept.png kept.svg kept.sr kept.csv kept.pdf; do
    mkdir -p "$WORK/full"
    echo "old $name" >"$WORK/full/$name"
    # The session archive's encoder works in a scratch file of its own and may fail there
    # first, with its own words.
    full_cause=": File too large"
    [ "$name" = kept.sr ] && full_cause=""
    expect_kept "full disk" "$WORK/full/$name" "" "$full_cause" save_on_full_disk "$WORK/full/$name"

    # A folder where the file should go: it stays a folder with what it holds.
    mkdir -p "$WORK/folder/$name"
    echo inside >"$WORK/folder/$name/inside"
    expect_kept "folder in the way" "$WORK/folder/$name" "is a folder." "" save "$WORK/folder/$name"
    [ -f "$WORK/folder/$name/inside" ] || fail "folder in the way $name: its file is gone"

    # A file and a folder the user may not write; root may write anything, so a root run
    # saves as nobody.
    mkdir -p "$WORK/locked"
    echo "old $name" >"$WORK/locked/$name"
    chmod 444 "$WORK/locked/$name"
    chmod 555 "$WORK/locked"
    if [ "$(id -u)" -eq 0 ]; then
        expect_kept "unwritable" "$WORK/locked/$name" "File access denied" ": Permission denied" \
            setpriv --reuid=65534 --regid=65534 --clear-groups \
            bash -c "$(declare -f save); CLI='$NOBODY_CLI' WORK='$WORK' save \"\$1\"" _ "$WORK/locked/$name"
    else
        expect_kept "unwritable" "$WORK/locked/$name" "File access denied" ": Permission denied" \
            save "$WORK/locked/$name"
    fi
    chmod 755 "$WORK/locked"

    # A path through a file, which no user can write, root included.
    mkdir -p "$WORK/through"
    echo "a file" >"$WORK/through/file"
    expect_kept "through a file" "$WORK/through/file/$name" "File not found" ": Not a directory" \
        save "$WORK/through/file/$name"
done

[ "$failures" -eq 0 ] && echo "PASS: bad targets"
exit "$failures"
