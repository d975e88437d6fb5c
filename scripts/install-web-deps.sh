#!/usr/bin/env bash
# Installs what the browser build and its tests need beyond the desktop's: Debian's emscripten,
# the source package of SDL2 (built for the browser by scripts/web/build-sdl2.sh), stb (PNG and
# Ogg Vorbis decoding in the page), pngquant (the page's art in fewer bytes), and Chromium for
# the page's tests.
# Quiet when everything is there; uses sudo when not run as root.
set -euo pipefail

packages=(emscripten dpkg-dev libstb-dev chromium nlohmann-json3-dev cmake pngquant)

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
  # The same archives the binary packages come from, as source lines.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:[[:space:]]*deb$/Types: deb-src/' "$f"
    echo
  done | $sudo tee /etc/apt/sources.list.d/selvora-deb-src.sources >/dev/null
  if [ -e /etc/apt/sources.list ]; then
    sed -nE 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
      $sudo tee /etc/apt/sources.list.d/selvora-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
  updated=yes
fi

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ "$updated" = yes ] || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
