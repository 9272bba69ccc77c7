#!/bin/sh
# Renders the committed PNG icons from wavetrak.svg (run after changing the drawing).
# Needs ImageMagick with SVG support.
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    convert -background none -density $((384 * size / 256)) wavetrak.svg \
        -resize "${size}x${size}" "png32:wavetrak-$size.png"
done
