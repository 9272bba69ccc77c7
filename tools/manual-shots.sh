#!/usr/bin/env bash
# Takes every picture of the README and of the manual from the real programs, in one go:
# the windows and dialogs (wavetrak_doc_shots under Xvfb with Openbox, into DOCS_DIR and
# DOCS_DIR/manual/images), the exports and PulseView (export-shots.sh), a spectrum and a
# trend plot of a short run against kx2600-sim (wavetrak-cli).
# usage: tools/manual-shots.sh BUILD_DIR DOCS_DIR
#   (needs xvfb, openbox, librsvg2-bin, pulseview and scrot)
set -eu
BUILD=$1
DOCS=$2
BIN=$BUILD/bin
SAMPLE=$BUILD/samples/sample.DSO
IMAGES=$DOCS/manual/images
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-manual-shots.XXXXXX")
sim=
cleanup() {
    if [ -n "$sim" ]; then kill "$sim" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$WORK/config"  # the default colours
mkdir -p "$IMAGES"

xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c "openbox & sleep 1; '$BIN/wavetrak_doc_shots' '$SAMPLE' '$DOCS'"

"$HERE/export-shots.sh" "$BUILD" "$DOCS"
cp "$DOCS/sample-x4.png" "$DOCS/pulseview-session.png" "$IMAGES/"

"$BIN/wavetrak-cli" spectrum "$SAMPLE" --window flattop -o "$IMAGES/spectrum.png"

"$BIN/kx2600-sim" --link "$WORK/kx" >/dev/null &
sim=$!
for _ in $(seq 50); do [ -e "$WORK/kx" ] && break; sleep 0.1; done
"$BIN/wavetrak-cli" poll --port "$WORK/kx" --seconds 30 --log "$WORK/trend.csv"
"$BIN/wavetrak-cli" plot "$WORK/trend.csv" --column "CH1 FREQ. (Hz)" -o "$IMAGES/trend-plot.png"
echo "pictures written to $DOCS and $IMAGES"
