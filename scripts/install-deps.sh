#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and the machine lacks.
# Safe to run again and again: when everything is present it changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build bison time
  libgtest-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-svg-dev libqscintilla2-qt6-dev
  libgl-dev qt6-qpa-plugins
  fonts-dejavu-core fonts-freefont-ttf fonts-liberation2
  libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Εγκατάσταση: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
