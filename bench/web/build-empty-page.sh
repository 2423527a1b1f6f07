#!/usr/bin/env bash
# Builds the empty SDL2 page of the web figures into OUT (index.html, empty.js, empty.wasm) with
# Debian's emscripten and the SDL2 that tools/build-web-libs.sh cross-built for the app.
#   build-empty-page.sh OUT
set -euo pipefail
quintara_root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
# shellcheck source=tools/emscripten-env.sh
source "$quintara_root/tools/emscripten-env.sh"
prefix="$quintara_root/build/web-libs/prefix"
[[ -f $prefix/lib/libSDL2.a ]] || "$quintara_root/tools/build-web-libs.sh"
mkdir -p "$out"
here="$quintara_root/bench/web"
if [[ ! -f $out/empty.wasm || $here/EmptyPage.cpp -nt $out/empty.wasm || $prefix/lib/libSDL2.a -nt $out/empty.wasm ]]; then
  em++ -std=c++20 -Oz -DNDEBUG -I"$prefix/include" -I"$prefix/include/SDL2" "$here/EmptyPage.cpp" \
    "$prefix/lib/libSDL2.a" -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -o "$out/empty.js"
fi
cp "$here/empty.html" "$out/index.html"
