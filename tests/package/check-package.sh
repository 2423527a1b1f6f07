#!/usr/bin/env bash
# The Debian package's checks, one step per CTest test: check-package.sh STEP BUILD_DIR WORK_DIR
#   build                  packs BUILD_DIR with cpack into WORK_DIR/deb, unpacks it into
#                          WORK_DIR/root and checks what it holds and what it depends on
#   lintian                lintian finds no error and no warning
#   metadata               appstreamcli and desktop-file-validate accept the installed metadata
#   installed_walkthrough  the unpacked program runs walkthroughs on the unpacked content
# A missing tool fails its step, naming the command that installs it.
set -euo pipefail
step=$1
build=$2
work=$3
app_id=br.com.corvane.quintara

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: run tools/install-deps.sh --package"
}

the_package() {
    local packages=("$work"/deb/*.deb)
    [[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "expected one .deb in $work/deb, found: ${packages[*]}"
    echo "${packages[0]}"
}

# Width and height from a PNG's header, as "WxH".
png_size() {
    local numbers
    read -r -a numbers < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((numbers[0] << 24) | (numbers[1] << 16) | (numbers[2] << 8) | numbers[3]))x$(((numbers[4] << 24) | (numbers[5] << 16) | (numbers[6] << 8) | numbers[7]))"
}

build_step() {
    need cpack
    need dpkg-deb
    need dpkg-shlibdeps
    rm -rf "$work/deb" "$work/root"
    (cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 || {
        cat "$work/cpack.log"
        fail "cpack could not make the package"
    }
    local package
    package=$(the_package)
    dpkg-deb -x "$package" "$work/root"
    local root=$work/root/usr
    local expected=(
        bin/quintara
        share/quintara/texts.json share/quintara/stressors.json share/quintara/settings.json
        share/quintara/services.json share/quintara/art/background.png share/quintara/art/icon.png
        share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
        share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/quintara.1.gz
        share/doc/quintara/copyright share/doc/quintara/changelog.gz
    )
    for path in "${expected[@]}"; do
        [[ -f $root/$path ]] || fail "the package lacks /usr/$path"
    done
    for size in $QUINTARA_ICON_SIZES; do
        local icon=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
        [[ -f $icon ]] || fail "the package lacks the ${size} px icon"
        [[ $(png_size "$icon") == "${size}x$size" ]] || fail "the ${size} px icon is $(png_size "$icon")"
    done
    # Only what the installed program reads: not the art's sources, the stand-in's samples or notes.
    if dpkg-deb -c "$package" | grep -E 'quintara/(art/src|standin)|README' >&2; then
        fail "the package holds files of the source tree the program does not read"
    fi
    # Every file carries the release's time, so two builds of one tree give the same bytes.
    if dpkg-deb -c "$package" | grep -v " $QUINTARA_RELEASE_DATE 00:00 " >&2; then
        fail "files of the package carry the build's time, not the release's"
    fi
    local depends
    depends=$(dpkg-deb -f "$package" Depends)
    for dependency in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libcurl4 \
        fonts-open-sans ca-certificates; do
        [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
    done
    echo "packed $(basename "$package"), Depends: $depends"
}

lintian_step() {
    need lintian
    lintian --fail-on error,warning --display-info "$(the_package)" ||
        fail "lintian reported errors or warnings"
    echo "lintian: no error, no warning"
}

metadata_step() {
    need appstreamcli
    need desktop-file-validate
    local root=$work/root
    appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli rejected the metadata"
    # The whole tree: the metadata's launchable names the installed desktop entry, whose icon is installed.
    appstreamcli validate-tree --no-net --explain "$root" || fail "appstreamcli rejected the installed tree"
    desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "the desktop entry is invalid"
    grep -q '^GenericName\[pt_BR\]=' "$root/usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry has no Portuguese name"
}

# Runs the unpacked program with its arguments in the scratch folder; fails on a non-zero status or
# on any error line (a picture or font not found is logged, not fatal).
run_installed() {
    local output
    output=$(cd "$scratch" && "$scratch/root/usr/bin/quintara" "$@" 2>&1) || {
        echo "$output"
        fail "quintara $* failed"
    }
    if grep '^error:' <<<"$output" >&2; then
        fail "quintara $* logged errors"
    fi
}

installed_walkthrough_step() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp -a "$work/root" "$scratch/root"
    local program=$scratch/root/usr/bin/quintara
    [[ $("$program" --version) == "quintara $QUINTARA_VERSION" ]] || fail "--version says: $("$program" --version)"
    # The installed copy's intro title is marked, so a run that read the source tree's content instead
    # would not see it.
    local texts=$scratch/root/usr/share/quintara/texts.json
    sed -i 's/"title": "Quintara"/"title": "Quintara instalada"/' "$texts"
    grep -q '"Quintara instalada"' "$texts" || fail "the intro's title was not found in $texts"
    run_installed --headless --script "$QUINTARA_SOURCE_DIR/tests/package/installed-content.script"
    run_installed --headless --script "$QUINTARA_SOURCE_DIR/tests/walkthrough/screenshots.script" \
        --screenshot-dir "$scratch/shots" --size 450x800 --seed 1
    # The store screenshots the metadata names are pages this walkthrough takes.
    local named
    named=$(grep -o '<image[^<]*' "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" | sed 's|.*/||')
    [[ -n $named ]] || fail "the metadata names no screenshot"
    for shot in $named; do
        [[ -s $scratch/shots/$shot ]] || fail "the metadata names $shot, which the walkthrough does not take"
    done
    echo "the unpacked program ran both walkthroughs on its own content"
}

case "$step" in
build | lintian | metadata | installed_walkthrough) "${step}_step" ;;
*) fail "unknown step $step" ;;
esac
