#!/usr/bin/env bash
# Runs a command with the win32 build's Wine prefix ready and one wine server for all of it:
# the server is started before the first program, so Wine's services do not inherit a test's
# output pipe, and each program start then costs milliseconds instead of seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$top/build/win32/wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$top/tools/wineprefix.sh" "$WINEPREFIX"
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1
status=0
"$@" || status=$?
wineserver -k || true
exit $status
