#!/usr/bin/env bash
# Configures and builds the three builds under build/: host, win32 and win64.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
configure() { # dir, extra cmake arguments
  local dir=$1; shift
  [ -f "build/$dir/build.ninja" ] || cmake -S . -B "build/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
configure host -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
configure win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
configure win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake
for dir in ${ZT_BUILDS:-host win32 win64}; do
  echo "== building $dir"
  cmake --build "build/$dir" -j "$jobs"
done
# One CTest run over both builds that run tests gives one summary.
cat > build/CTestTestfile.cmake <<'CT'
subdirs("host" "win32")
CT
