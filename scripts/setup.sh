#!/usr/bin/env bash
# Installs what the build, the asset tools and the tests need on Debian 12, when missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config ccache lld
      libsdl2-dev libsdl2-mixer-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0
      libjpeg-dev libcurl4-openssl-dev
      libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
      xvfb xauth xdotool imagemagick
      libfreetype-dev fonts-dejavu-core fonts-dejavu-extra libcairo2-dev zlib1g-dev espeak-ng vorbis-tools)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
