#!/usr/bin/env bash
# Benchmark: a 10,000-record mailbox table (99 fields T01-T99) read whole by our CDatabase
# (bench/dbf/ReadMailboxTable.cpp), by shapelib's dbfdump and by Python's dbfread, and its
# bytes read by cat, all in one run; prints the best wall time of each and the ratios.
# usage: bench/dbf/run-bench.sh [RECORDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build/bench
records=${1:-10000}
# A build of its own: optimised, without the sanitizers of build/host.
[ -f "$build/build.ninja" ] || cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZT_SANITIZE=OFF >/dev/null
cmake --build "$build" --target dbf_bench >/dev/null
table=$build/vm$records.dbf
/usr/bin/python3 "$top/bench/dbf/make-mailbox-table.py" "$table" "$records" --date 2024-01-01
exec /usr/bin/python3 "$top/bench/dbf/time-readers.py" "$build/bench/dbf/dbf_bench" "$table"
