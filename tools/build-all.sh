#!/usr/bin/env bash
# Configures and builds the builds named in ZT_BUILDS (default all three: host, win32, win64)
# from the CMake presets, into build/<preset>.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for preset in ${ZT_BUILDS:-host win32 win64}; do
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  echo "== building $preset"
  cmake --build --preset "$preset" -j "$jobs"
done
