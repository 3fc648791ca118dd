#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and the machine lacks.
# It decides by what dpkg reports as installed, so when everything is present
# it calls no package manager, needs no root and no network.
#
# One package a line. 'a|b' is satisfied by either name (a name that is only
# provided by another package on some releases); when neither is installed
# the first one apt knows is installed.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  bison
  time
  libgtest-dev
  googletest
  libbenchmark-dev
  qt6-base-dev
  qt6-base-dev-tools
  'qt6-svg-dev|libqt6svg6-dev'
  libqscintilla2-qt6-dev
  libgl-dev
  qt6-qpa-plugins
  qt6-translations-l10n
  fonts-dejavu-core
  fonts-freefont-ttf
  fonts-liberation2
  libxml2-utils
  poppler-utils
  python3
)

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = 'install ok installed' ]
}

missing=()
for entry in "${packages[@]}"; do
  IFS='|' read -r -a names <<<"$entry"
  found=
  for name in "${names[@]}"; do
    if installed "$name"; then found=1; break; fi
  done
  [ -n "$found" ] || missing+=("$entry")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Εγκατάσταση: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
chosen=()
for entry in "${missing[@]}"; do
  IFS='|' read -r -a names <<<"$entry"
  pick=${names[0]}
  for name in "${names[@]}"; do
    if apt-cache show "$name" >/dev/null 2>&1; then pick=$name; break; fi
  done
  chosen+=("$pick")
done
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${chosen[@]}"
