#!/usr/bin/env bash
# Stages what the page packs into its data file: the content folder without what only the desktop
# and its tests use (the stand-in's samples, the art's SVG sources, the notes), its pictures
# re-encoded losslessly in fewer bytes, and Open Sans cut
# to the glyphs a Portuguese page can show (Latin-1, Latin Extended-A, the usual punctuation, and
# every character of the content's texts), unhinted: the two fonts go from 440 KB to about 42 KB.
# Usage: tools/build-web-data.sh STAGE_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stage=$1
fonts=/usr/share/fonts/truetype/open-sans

rm -rf "$stage"
mkdir -p "$stage/content" "$stage/fonts"
(cd "$root/content" && find . -type f ! -path './standin/*' ! -path './art/src/*' ! -name 'README.md' \
  -exec cp --parents {} "$stage/content/" \;)

# The backdrop is a blur of soft blobs: a small picture, stretched, shows the same.
rsvg-convert -w 180 -h 320 "$root/content/art/src/background.svg" -o "$stage/content/art/background.png"

"$root/tools/recompress-png.py" "$stage"/content/art/*.png

text_file=$(mktemp)
trap 'rm -f "$text_file"' EXIT
cat "$root"/content/*.json >"$text_file"
unicodes="U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD"
# Debian's fontTools (python3-fonttools), with Debian's own interpreter whatever python3 comes first.
for weight in Regular Bold; do
  /usr/bin/python3 -m fontTools.subset "$fonts/OpenSans-$weight.ttf" --output-file="$stage/fonts/OpenSans-$weight.ttf" \
    --unicodes="$unicodes" --text-file="$text_file" --layout-features='kern,liga' --no-hinting \
    --desubroutinize --drop-tables+=DSIG,GSUB
done
touch "$stage/stamp"
