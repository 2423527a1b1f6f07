#!/usr/bin/env bash
# Cross-builds the libraries of the web build with Debian's emscripten, from Debian's own source
# packages, into build/web-libs/prefix. Each library is built only when its stamp is missing, so
# a second run costs nothing. Emscripten's ports would download sources, which this build never
# does; nlohmann/json and CLI11 are header-only and come from their -dev packages.
# Usage: tools/build-web-libs.sh [JOBS]
set -euo pipefail
quintara_root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-3}
# shellcheck source=tools/emscripten-env.sh
source "$quintara_root/tools/emscripten-env.sh"

out="$quintara_root/build/web-libs"
prefix="$out/prefix"
sources="$out/src"
logs="$out/logs"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
mkdir -p "$prefix/include" "$sources" "$logs"

# Debian's archive for source packages, beside the binary entry the machine already has.
ensure_source_entry() {
  local list=/etc/apt/sources.list.d/quintara-deb-src.sources
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "build-web-libs.sh: no deb-src entry; as root this script adds $list" >&2
    exit 1
  fi
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm bookworm-updates' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' >"$list"
  local tries=0
  until apt-get -o DPkg::Lock::Timeout=600 update -qq; do
    ((++tries < 60)) || exit 1
    sleep 5 # another installation holds the package lists' lock
  done
}

# Unpacks source package $1 (with Debian's patches) once and prints its folder.
unpack() {
  local package=$1 folder
  folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "${package}-[0-9]*" -print -quit)
  if [[ -z "$folder" ]]; then
    (cd "$sources" && apt-get source -qq "$package" >"$logs/$package-source.log" 2>&1)
    folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "${package}-[0-9]*" -print -quit)
  fi
  echo "$folder"
}

common_flags=(
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF
)

# build NAME SOURCE_PACKAGE[/FOLDER] [CMAKE_OPTION...]: configures, builds and installs one library
# (from FOLDER of the unpacked source package, where its CMake project is not at the top).
build() {
  local name=$1 package=${2%%/*} folder
  local inside=${2#"$package"}
  shift 2
  [[ -f "$prefix/.built-$name" ]] && return 0
  echo "web libraries: building $name"
  folder=$(unpack "$package")$inside
  rm -rf "$out/build-$name"
  if ! {
    cmake -S "$folder" -B "$out/build-$name" "${common_flags[@]}" "$@" &&
      cmake --build "$out/build-$name" -j "$jobs" &&
      cmake --install "$out/build-$name"
  } >"$logs/$name.log" 2>&1; then
    echo "web libraries: $name failed; its log: $logs/$name.log" >&2
    tail -n 30 "$logs/$name.log" >&2
    return 1
  fi
  touch "$prefix/.built-$name"
}

# Only what the app uses: video, render (WebGL through GLES2), events, timers, files.
build_sdl2() {
  build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
    -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF -DSDL_PTHREADS=OFF -DSDL_OPENGL=OFF \
    -DSDL_OPENGLES=ON
}

freetype_paths=(
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
  -DFREETYPE_INCLUDE_DIR_ft2build="$prefix/include/freetype2"
  -DFREETYPE_INCLUDE_DIR_freetype2="$prefix/include/freetype2"
)

build_others() {
  build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build fmt fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
  build utf8proc utf8proc -DUTF8PROC_INSTALL=ON -DUTF8PROC_ENABLE_TESTING=OFF
  # Without DTD support: the app refuses any DOCTYPE at its start, and Debian's patched sources
  # test XML_DTD for 1, which the CMake configuration defines empty.
  build expat expat/expat -DEXPAT_DTD=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
}

all_built=true
for name in sdl2 freetype fmt utf8proc expat sdl2_ttf sdl2_image; do
  [[ -f "$prefix/.built-$name" ]] || all_built=false
done
$all_built || ensure_source_entry

build_sdl2 &
sdl2_build=$!
build_others
wait "$sdl2_build"

sdl2_dir=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
build sdl2_ttf libsdl2-ttf "${sdl2_dir[@]}" "${freetype_paths[@]}" -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2_image libsdl2-image "${sdl2_dir[@]}" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# The header-only libraries, copied so that the cross build never reads the host's /usr/include.
for headers in /usr/include/nlohmann /usr/include/CLI; do
  [[ -d "$prefix/include/$(basename "$headers")" ]] || cp -r "$headers" "$prefix/include/"
done
echo "web libraries: ready in $prefix"
