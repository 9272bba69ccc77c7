#!/usr/bin/env bash
# Runs one libFuzzer target of the fuzz preset.
#   tests/fuzz/run.sh TARGET SECONDS   for long: its corpus grows in build/fuzz/corpus/TARGET
#   tests/fuzz/run.sh TARGET --runs N  briefly, as the test suite does, in a throw-away corpus
# TARGET is receive, scope, settings, notes, picture, control or scpi. A finding is written to
# build/fuzz/findings/ and the run fails.
set -eu
if [ $# -ne 2 ] && ! { [ $# -eq 3 ] && [ "$2" = --runs ]; }; then
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
TARGET=${1#fuzz_}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BIN_DIR=${WAVETRAK_FUZZ_BIN_DIR:-$ROOT/build/fuzz/tests/fuzz}
BINARY=$BIN_DIR/fuzz_$TARGET
SEEDS=$HERE/corpus/$TARGET
if [ ! -d "$SEEDS" ]; then
    echo "run.sh: no target '$TARGET' (receive, scope, settings, notes, picture, control, scpi)" >&2
    exit 2
fi
if [ ! -x "$BINARY" ]; then
    echo "run.sh: $BINARY is not built: cmake --preset fuzz && cmake --build --preset fuzz" >&2
    exit 2
fi

# Inputs long enough for the target's largest message, frame or file, and no longer.
case "$TARGET" in
receive) MAX_LEN=20000 ;;
scope) MAX_LEN=20000 ;;
*) MAX_LEN=8192 ;;
esac
BUILD=$(cd "$BIN_DIR/../.." && pwd)
FINDINGS=$BUILD/findings
mkdir -p "$FINDINGS"
OPTIONS=(-max_len="$MAX_LEN" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$FINDINGS/$TARGET-")

if [ "$2" = --runs ]; then
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-fuzz.XXXXXX")
    trap 'rm -rf "$WORK"' EXIT
    "$BINARY" "${OPTIONS[@]}" -runs="$3" "$WORK" "$SEEDS"
else
    CORPUS=$BUILD/corpus/$TARGET
    mkdir -p "$CORPUS"
    "$BINARY" "${OPTIONS[@]}" -max_total_time="$2" "$CORPUS" "$SEEDS"
fi
