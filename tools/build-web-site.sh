#!/usr/bin/env bash
# Assembles the site a static host serves, in a fresh folder: the page, the app's script, wasm and
# data, the web app manifest, the service worker and the home-screen icons (rendered from the
# app's icon). The service worker's cache is named after a hash of everything it caches, so a new
# build replaces the old one at the next start.
# Usage: tools/build-web-site.sh PAGE_OUTPUT_DIR SITE_SOURCE_DIR SITE_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
page=$1
sources=$2
site=$3

staging="$site.new"
rm -rf "$staging"
mkdir -p "$staging"
cp "$page/app.js" "$page/app.wasm" "$page/app.data" "$staging/"
cp "$sources/index.html" "$sources/manifest.webmanifest" "$staging/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root/content/art/src/icon.svg" -o "$staging/icon-$size.png"
done
"$root/tools/recompress-png.py" "$staging"/icon-*.png

build=$(cd "$staging" && cat app.js app.wasm app.data index.html manifest.webmanifest icon-*.png | sha256sum | cut -c1-16)
sed "s/@BUILD@/$build/" "$sources/sw.js" >"$staging/sw.js"

rm -rf "$site"
mv "$staging" "$site"
echo "site: $site (build $build)"
