#!/usr/bin/env bash
# Installs what `make bench` needs beyond the build: Godot 3, the reference the device's launch and
# memory are measured beside (bench/godot_minimal). Quiet when it is there; uses sudo when not root.
# Where the system has no Godot 3 package, the benches report their absolute figures instead.
set -euo pipefail

dpkg-query -W -f='${Status}' godot3 2>/dev/null | grep -q 'install ok installed' && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
if apt-cache show godot3 >/dev/null 2>&1; then
  echo "Installing: godot3"
  $sudo apt-get install -y -qq --no-install-recommends godot3 >/dev/null
else
  echo "No godot3 package here: the device benches report absolute figures"
fi
