#!/usr/bin/env bash
# Builds SDL2 for the browser from Debian's source package of libsdl2, with emscripten, and
# installs it under BUILD/sdl2. emscripten's own SDL2 port is fetched at build time, which a build
# without the network cannot do; Debian's source is the same SDL the desktop links.
# Kept once built: a second run does nothing.
set -euo pipefail
web_build=$(realpath -m "$1")
source "$(dirname "$0")/emscripten-env.sh" "$web_build"

prefix="$web_build/sdl2"
[ -f "$prefix/.built" ] && exit 0

work="$web_build/sdl2-build"
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "SDL2 for the browser: fetching Debian's source package of libsdl2"
(cd "$work" && apt-get source -qq --download-only libsdl2 >/dev/null &&
  dpkg-source -x --skip-patches "$(ls libsdl2_*.dsc | head -n 1)" src >/dev/null)
echo "SDL2 for the browser: building (a few minutes, once)"
emcmake cmake -S "$work/src" -B "$work/out" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/out" -j "${JOBS:-4}" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }
cmake --install "$work/out" >/dev/null
touch "$prefix/.built"
