#!/usr/bin/env bash
# CityDrive's set-up: installs the Debian packages that are missing, builds in Release, then
#   ./setup.sh play   starts the game
#   ./setup.sh test   runs every test (unit tests and automation scripts, through CTest), then the
#                     same suite in the sanitizer build with the fuzzers (tools/sanitize/test.sh),
#                     then the unit tests in the thread sanitizer build (tools/sanitize/threads.sh)
#   ./setup.sh package  makes the Debian package build/citydrive_VERSION_ARCH.deb
# Run it as root, or as a user who may use sudo (it is only asked for to install packages).
set -euo pipefail

mode=${1:-play}
case "$mode" in
  play|test|package) ;;
  *) echo "usage: $0 play|test|package" >&2; exit 2 ;;
esac
cd "$(dirname "$0")"

packages=(
  build-essential cmake pkg-config git
  libsqlite3-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libimgui-dev libstb-dev libpng-dev fonts-dejavu-core
  libbullet-dev libtinygltf-dev
  xvfb xauth xdotool
  xdg-utils
  python3 python3-matplotlib
  cppcheck clang-tidy
  clang libclang-rt-dev llvm
  librsvg2-bin desktop-file-utils appstream
  pmccabe
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

if [ "$mode" = play ]; then
  exec ./build/citydrive
elif [ "$mode" = package ]; then
  cd build && exec cpack -G DEB
else
  ctest --test-dir build --output-on-failure -j"$jobs"
  tools/sanitize/test.sh "$jobs"
  exec tools/sanitize/threads.sh "$jobs"
fi
