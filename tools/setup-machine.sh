#!/usr/bin/env bash
# Installs from Debian whatever the build, the program and the tests need and is missing.
# Wine's 32-bit part comes from the i386 architecture, which is added first.
set -euo pipefail
packages=(cmake ninja-build clang libclang-rt-14-dev googletest python3
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine32:i386 fonts-wine xvfb xauth x11-utils imagemagick socat
  shapelib python3-dbfread python3-icalendar nsis librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
