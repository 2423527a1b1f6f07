#!/bin/sh
# Renders the hand-written SVG art in content/art/src/ to the PNGs the app loads from content/art/.
# The PNGs are committed, so building the app needs no SVG renderer; run this after editing a source.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/content/art/src"
out="$root/content/art"
command -v rsvg-convert >/dev/null 2>&1 || { echo "render-art: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for svg in "$src"/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --format=png --output="$out/$name.png" "$svg"
    # An opaque picture comes out as RGB; every picture is stored as RGBA so that all of them
    # decode through the same path.
    if command -v convert >/dev/null 2>&1; then
        convert "$out/$name.png" "PNG32:$out/$name.png"
    fi
    echo "rendered $name.png"
done
