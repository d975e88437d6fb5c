#!/usr/bin/env bash
# Installs what the browser build and its tests need beyond the desktop's: Debian's emscripten,
# the source package of SDL2 (built for the browser by scripts/web/build-sdl2.sh), stb (PNG and
# Ogg Vorbis decoding in the page), and Chromium for the page's tests.
# Quiet when everything is there; uses sudo when not run as root.
set -euo pipefail

packages=(emscripten dpkg-dev libstb-dev chromium nlohmann-json3-dev cmake)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# `apt-get source libsdl2` needs the source lines beside the binary ones.
updated=no
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding Debian's source lines (deb-src) for apt-get source"
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  $sudo tee /etc/apt/sources.list.d/selvora-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $sudo apt-get update -qq
  updated=yes
fi

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ "$updated" = yes ] || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
