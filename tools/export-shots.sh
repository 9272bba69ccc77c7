#!/usr/bin/env bash
# Makes the pictures of the exports in docs/: the sample screen as a 4x PNG, as SVG and
# that SVG rasterised by rsvg-convert, and PulseView showing the sample's sigrok session.
# usage: tools/export-shots.sh BUILD_DIR DOCS_DIR   (needs librsvg2-bin, pulseview, scrot, xvfb)
set -eu
BIN=$1/bin
SAMPLE=$1/samples/sample.DSO
DOCS=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/wavetrak-shots.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"  # the default colours

"$BIN/wavetrak-cli" render "$SAMPLE" -o "$DOCS/sample-x4.png" --scale 4 --grid full --cursor pair
"$BIN/wavetrak-cli" render "$SAMPLE" -o "$DOCS/sample.svg" --grid full --cursor pair
rsvg-convert -z 4 "$DOCS/sample.svg" -o "$DOCS/sample-svg.png"
"$BIN/wavetrak-cli" export "$SAMPLE" -o "$WORK/sample.sr"

# PulseView with a fresh home, so it restores no earlier session.
cat >"$WORK/shot.sh" <<SHOT
#!/usr/bin/env bash
HOME="$WORK/home" pulseview -i "$WORK/sample.sr" >"$WORK/pulseview.log" 2>&1 &
viewer=\$!
sleep 8
scrot -o -a 0,0,1000,720 "$DOCS/pulseview-session.png"
kill \$viewer
wait \$viewer 2>/dev/null || true
SHOT
chmod +x "$WORK/shot.sh"
mkdir -p "$WORK/home"
xvfb-run -a -s "-screen 0 1280x800x24" "$WORK/shot.sh"
