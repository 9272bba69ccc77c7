#!/usr/bin/env bash
# Files that are not plain files, and names at the edge of what a folder allows: a save
# of wavetrak-cli into a named pipe gives the reader the whole file and the pipe stays a
# pipe; through a symbolic link the link stays and its target holds the new file; a
# character device stays a device; a loop of links is refused and stays; a name of 250
# bytes or one that is not UTF-8 is written under exactly that name.
# usage: special-targets.sh CLI SAMPLE.DSO
set -u
CLI=$1
SAMPLE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-special.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
cp "$SAMPLE" "$WORK/sample.DSO"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The saves, by the name of the file they write.
save() {
    case "$1" in
        *.pdf) "$CLI" report "$WORK/sample.DSO" -o "$1" --time 10:15:00 ;;
        *.png) "$CLI" render "$WORK/sample.DSO" -o "$1" --scale 2 ;;
        *.svg) "$CLI" render "$WORK/sample.DSO" -o "$1" ;;
        *.bmp) "$CLI" render "$WORK/sample.DSO" -o "$1" ;;
        *) "$CLI" export "$WORK/sample.DSO" -o "$1" ;;
    esac
}

# The bytes of a saved file; a PDF's creation time and the times of a session's members
# differ from one save to the next, so a session is compared by the values sigrok reads.
bytes_of() {
    case "$1" in
        *.pdf) grep -av '/CreationDate' "$1" | cksum ;;
        *.sr) cat "$1" >"$WORK/read.sr" && sigrok-cli -i "$WORK/read.sr" -O csv 2>&1 | grep -v "^;" | cksum ;;
        *) cksum <"$1" ;;
    esac
}

mkdir "$WORK/ref"
for ext in pdf png svg bmp csv sr; do
    name="kept.$ext"
    save "$WORK/ref/$name" 2>/dev/null || fail "$name: the plain save failed"
    expected=$(bytes_of "$WORK/ref/$name")

    mkdir "$WORK/pipe-$ext"
    fifo="$WORK/pipe-$ext/$name"
    mkfifo "$fifo"
    # Bounded, so a save that never opens the pipe fails the test rather than hanging it.
    timeout 60 cat "$fifo" >"$WORK/got-$name" &
    reader=$!
    save "$fifo" 2>/dev/null || fail "$name into a pipe: exit $?"
    wait "$reader"
    [ -p "$fifo" ] || fail "$name: the pipe is no longer a pipe"
    [ "$(bytes_of "$WORK/got-$name")" = "$expected" ] || fail "$name: the pipe's reader got another file"
    [ "$(ls -A "$WORK/pipe-$ext")" = "$name" ] || fail "$name: the pipe's folder holds $(ls -A "$WORK/pipe-$ext")"

    mkdir -p "$WORK/link-$ext/store"
    echo old >"$WORK/link-$ext/store/$name"
    ln -s "store/$name" "$WORK/link-$ext/$name"
    save "$WORK/link-$ext/$name" 2>/dev/null || fail "$name through a link: exit $?"
    [ -L "$WORK/link-$ext/$name" ] || fail "$name: the link is no longer a link"
    [ "$(bytes_of "$WORK/link-$ext/store/$name")" = "$expected" ] || fail "$name: the link's target is not the new file"

    # A device that takes every write: a node of /dev/null's numbers, or for a user who
    # may not make one a link to /dev/null itself.
    mkdir "$WORK/device-$ext"
    device="$WORK/device-$ext/$name"
    if [ "$(id -u)" -eq 0 ]; then mknod "$device" c 1 3; else ln -s /dev/null "$device"; fi
    save "$device" 2>/dev/null || fail "$name into a device: exit $?"
    [ -c "$device" ] || fail "$name: the device is no longer a character device"

    mkdir "$WORK/loop-$ext"
    ln -s loopB "$WORK/loop-$ext/$name"
    ln -s "$name" "$WORK/loop-$ext/loopB"
    output=$(save "$WORK/loop-$ext/$name" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "$name on a loop of links: exit $status, not 1"
    grep -qF "$WORK/loop-$ext/$name: Too many levels of symbolic links" <<<"$output" ||
        fail "$name on a loop of links: no file and cause in: $output"
    [ -L "$WORK/loop-$ext/$name" ] && [ -L "$WORK/loop-$ext/loopB" ] || fail "$name: the loop was replaced"

    # The longest names a folder takes, and bytes that are not UTF-8.
    mkdir "$WORK/names-$ext"
    long="$(printf 'n%.0s' $(seq $((250 - ${#ext}))))"
    for file in "$long.$ext" $'\xff\xfe'".$ext"; do
        save "$WORK/names-$ext/$file" 2>/dev/null || fail "$name as a name of ${#file} bytes: exit $?"
        [ -f "$WORK/names-$ext/$file" ] && [ "$(bytes_of "$WORK/names-$ext/$file")" = "$expected" ] ||
            fail "$name: no file of the name given ($(ls -A "$WORK/names-$ext"))"
    done
    [ "$(ls -A "$WORK/names-$ext" | wc -l)" -eq 2 ] || fail "$name: other files beside the names"
done

[ "$failures" -eq 0 ] && echo "PASS: special targets"
exit "$failures"
