#!/usr/bin/env bash
# Builds the book's logic for the browser's engine with Debian's emscripten, into BUILD/book, and
# SDL2 for the browser from Debian's source into BUILD/sdl2 (once) when --with-sdl2 is given.
# NATIVE: the desktop build's selvora, whose traces the scenario tests under Node compare with.
#   scripts/web/build.sh BUILD [--with-sdl2]
set -euo pipefail
cd "$(dirname "$0")/../.."
web_build=$(realpath -m "$1")
jobs=${JOBS:-4}
scripts/install-web-deps.sh
[ "${2:-}" = --with-sdl2 ] && JOBS=$jobs scripts/web/build-sdl2.sh "$web_build"
source scripts/web/emscripten-env.sh "$web_build"
emcmake cmake -S . -B "$web_build/book" -DCMAKE_BUILD_TYPE=Release \
  -DSELVORA_NATIVE="${NATIVE:-}" >/dev/null
cmake --build "$web_build/book" -j "$jobs"
