#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Selvora need.
# Quiet when everything is already there; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  clang libclang-rt-14-dev libc++-dev libc++abi-dev lld
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev librsvg2-dev libcairo2-dev libvorbis-dev
  libwebkit2gtk-4.1-dev libxtst-dev
  libcli11-dev librsvg2-bin appstream lintian desktop-file-utils
  xvfb xauth
  fonts-noto-core fonts-noto-cjk fonts-noto-extra
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
