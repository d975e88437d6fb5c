#!/usr/bin/env bash
# Builds the book for the browser with Debian's emscripten into BUILD (build-web):
#   scripts/web/build.sh BUILD           the book's logic and its scenario runner (BUILD/book)
#   scripts/web/build.sh BUILD --page    also SDL2 from Debian's source (once, BUILD/sdl2) and
#                                        the web page in BUILD/site
# NATIVE: the desktop build's selvora, whose traces the scenario tests under Node compare with;
# ART_RASTER: the desktop build's selvora_art_raster, which rasterizes the page's art.
set -euo pipefail
cd "$(dirname "$0")/../.."
web_build=$(realpath -m "$1")
page=${2:-}
jobs=${JOBS:-4}
scripts/install-web-deps.sh
[ "$page" = --page ] && JOBS=$jobs scripts/web/build-sdl2.sh "$web_build"
source scripts/web/emscripten-env.sh "$web_build"
page_options=()
[ "$page" = --page ] && page_options=(-DSELVORA_SDL2_PREFIX="$web_build/sdl2")
emcmake cmake -S . -B "$web_build/book" -DCMAKE_BUILD_TYPE=Release \
  -DSELVORA_NATIVE="${NATIVE:-}" "${page_options[@]}" >/dev/null
cmake --build "$web_build/book" -j "$jobs"
[ "$page" = --page ] || exit 0

# The page: selvora.js and .wasm, and the packages of the content and the art.
site="$web_build/site"
art="$web_build/art"
rm -rf "$site" "$art"
mkdir -p "$site"
"$ART_RASTER" content "$art" 1 2
pack() {  # pack NAME SOURCE@TARGET...
  local name=$1
  shift
  (cd "$site" && python3 /usr/share/emscripten/tools/file_packager.py "$name.data" \
    --preload "$@" --js-output="$name.js" 2>"$name.log" || { cat "$name.log"; exit 1; }
    rm "$name.log")
}
here=$(pwd)
# The content as the desktop's, but for the art's pictures: their boxes alone (the art comes
# rasterized), then the art of the first seconds and the rest in a package each per scale.
pack content "$here/content/timelines@/content/timelines" "$here/content/settings@/content/settings" \
  "$here/content/sounds@/content/sounds" "$art/boxes@/content/art"
for scale in 1 2; do
  for part in first later; do
    pack "art${scale}x-$part" "$art/${scale}x-$part@/content/art${scale}x"
  done
done
cp "$web_build/book/platform/browser/selvora.js" "$web_build/book/platform/browser/selvora.wasm" \
  platform/browser/page/index.html platform/browser/page/selvora_input.js "$site/"
echo "The page: $site/index.html (make web-serve serves it on localhost)"
