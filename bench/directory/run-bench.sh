#!/usr/bin/env bash
# Benchmark: the alarm-group and alarm-key directories read from a 10,000-record mailbox table
# (keys 10-9999, every 7th mailbox an alarm key) beside reading the tables' bytes, natively
# (optimised, no sanitizers) and as the Windows program does under Wine.
# usage: bench/directory/run-bench.sh [REPEATS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build/bench
repeats=${1:-5}
[ -f "$build/build.ninja" ] || cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZT_SANITIZE=OFF >/dev/null
cmake --build "$build" --target bench_directory_load make-demo-tables >/dev/null
tables=$build/directory-tables
mkdir -p "$tables"
"$build/tools/make-demo-tables/make-demo-tables" "$tables"
"$build/tools/make-demo-tables/make-demo-tables" --mailboxes 10000 "$tables/vm10k.dbf"
echo "== native"
"$build/bench/directory/bench_directory_load" "$tables/ztgroups.dbf" "$tables/vm10k.dbf" "$repeats"

win=$top/build/win32/bench/directory/bench_directory_load.exe
if [ -f "$win" ]; then
  echo "== win32 under Wine"
  cd "$tables"
  "$top/tools/wine-exec.sh" "$top/build/win32/wineprefix" "$win" ztgroups.dbf vm10k.dbf "$repeats"
fi
