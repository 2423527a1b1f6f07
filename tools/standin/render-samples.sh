#!/bin/sh
# Renders the stand-in's sample ads (content/standin/src/*.svg) to the PNGs it serves.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v rsvg-convert >/dev/null 2>&1 || { echo "render-samples: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for svg in "$root"/content/standin/src/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --format=png --output="$root/content/standin/pictures/$name.png" "$svg"
    echo "rendered $name.png"
done
