# Sourced by the browser build's scripts: Debian's emscripten, working offline.
# $1: the build folder, which holds emscripten's writable cache (a copy of the system's, whose
# frozen one cannot take the libraries a link asks for).
web_build=$1
export EM_CACHE="$web_build/emcache"
export EM_FROZEN_CACHE=0
# The optimizing links run JavaScript tools whose modules Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# Node 20's own fetch would have emscripten's JavaScript look for the network.
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"
if [ ! -f "$EM_CACHE/.copied" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$web_build"
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi
