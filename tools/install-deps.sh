#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, only when some are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails, so nothing is half set up.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-open-sans
  libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libpugixml-dev libutf8proc-dev
  libfmt-dev libcli11-dev libgtest-dev libgmock-dev libcpp-httplib-dev
  libgeoclue-2-dev openssl
)
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(libbenchmark-dev libabsl-dev hyperfine)
fi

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
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
