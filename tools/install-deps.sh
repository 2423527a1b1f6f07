#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, only when some are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails, so nothing is half set up.
# --bench adds what `make bench` needs, --fuzz what `make fuzz` needs, --package what the Debian
# package and its checks need (`make package` and `make test`), --web what the page's build, tests
# and figures need (Debian's emscripten and Chromium, and node with npm where the machine has none).
# When another installation holds the package manager's lock, it waits for it (at most
# QUINTARA_LOCK_WAIT seconds, default 600) instead of failing at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-open-sans
  libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libexpat1-dev libutf8proc-dev
  libfmt-dev libcli11-dev libgtest-dev libgmock-dev libcpp-httplib-dev
  libgeoclue-2-dev openssl xdg-user-dirs
)
for option in "$@"; do
  case "$option" in
    --bench) packages+=(libbenchmark-dev libabsl-dev hyperfine xvfb xauth python3 time) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --web)
      packages+=(chromium)
      # The page's build: Debian's emscripten, its optimizer's parser, the source packages'
      # unpacker, the font cutter and the icons' renderer.
      packages+=(emscripten node-acorn dpkg-dev python3-fonttools librsvg2-bin)
      # A node of another origin (nodesource's ships its own npm) is kept as it is.
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
    --package) packages+=(dpkg-dev help2man librsvg2-bin lintian appstream desktop-file-utils) ;;
    *) echo "install-deps.sh: unknown option $option (known: --bench, --fuzz, --package, --web)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

lock_wait=${QUINTARA_LOCK_WAIT:-600}
lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# True while some process holds one of the package manager's locks (read from /proc/locks, so the
# check itself takes no lock).
lock_held() {
  local file inode
  for file in "${lock_files[@]}"; do
    inode=$(stat -c %i "$file" 2>/dev/null) || continue
    grep -q ":$inode " /proc/locks && return 0
  done
  return 1
}

wait_for_lock() {
  local waited=0
  lock_held || return 0
  echo "Another package installation holds the package manager's lock; waiting for it (at most ${lock_wait} s)"
  while lock_held; do
    if ((waited >= lock_wait)); then
      echo "The package manager's lock is still held after ${lock_wait} s; try again when the other installation ends" >&2
      exit 1
    fi
    sleep 2
    waited=$((waited + 2))
  done
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# apt-get waits as well, for the moments between the check and its own lock.
apt_wait=(-o "DPkg::Lock::Timeout=$lock_wait")
wait_for_lock
apt-get "${apt_wait[@]}" update -qq
wait_for_lock
apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
