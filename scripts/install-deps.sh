#!/usr/bin/env bash
# Installs what the build needs from Debian's packages. Does nothing when all is there.
set -euo pipefail
packages=(build-essential cmake g++ libbullet-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  # the window, its picture, text and sound
  libsdl2-dev libepoxy-dev libfreetype-dev libstb-dev fonts-dejavu-core
  # window tests: a virtual X server and Mesa's software renderer
  xvfb xauth libgl1-mesa-dri libglx-mesa0)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
