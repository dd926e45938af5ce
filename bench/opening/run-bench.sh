#!/usr/bin/env bash
# Benchmark: ztsched.exe from its start until its window lists a plan, under Wine, with the
# demo tables and with a mailbox table of 10,000 records, beside the floor of a process start
# and the directory load alone on the same tables.
# usage: bench/opening/run-bench.sh [REPEATS]   (needs the win32 build)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
repeats=${1:-7}
bin=$top/build/win32
[ -f "$bin/bench/opening/bench_opening.exe" ] ||
  cmake --build "$bin" --target bench_opening bench_directory_load ztsched make-demo-tables >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# A prefix of its own: the program reads its settings from the Windows folder.
prefix=$top/build/bench-prefix
"$top/tools/wineprefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$top/build/bench-opening
rm -rf "$work"
mkdir -p "$work"
find "$top/demo" -maxdepth 1 -type f ! -name '*.ini' -exec cp {} "$work/" \;
cp "$top/demo/zarozev.ini" "$top/demo/ztalarm.ini" "$prefix/drive_c/windows/"
cd "$work"
wine "$bin/tools/make-demo-tables/make-demo-tables.exe" . </dev/null
mkdir -p vm10k # Vm001Path names a folder holding vm001.dbf, or that file itself
wine "$bin/tools/make-demo-tables/make-demo-tables.exe" --mailboxes 10000 vm10k/vm001.dbf </dev/null

# The alarm-key plan: its list names keys from the mailbox table.
for mailboxes in vm001.dbf vm10k/vm001.dbf; do
  printf '[Config]\r\nGroupDataBase=ztgroups.dbf\r\nVm001Path=%s\r\n' "${mailboxes//\//\\}" \
    >"$prefix/drive_c/windows/ztaconf.ini"
  echo "== zta_alarm.ztw with $mailboxes ($(stat -c %s "$mailboxes") bytes)"
  wine "$bin/bench/opening/bench_opening.exe" "$bin/bin/ztsched.exe" zta_alarm.ztw "$repeats"
  echo "-- the directory load alone, on the same tables:"
  wine "$bin/bench/directory/bench_directory_load.exe" ztgroups.dbf "$mailboxes" "$repeats" |
    head -1
done
wineserver -k || true
