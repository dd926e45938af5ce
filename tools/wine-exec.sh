#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's prefix: wine-exec.sh PREFIX PROGRAM [ARGS...].
# CTest uses it as the cross-compiling emulator; the prefix is made on first use.
set -euo pipefail
prefix=$1
shift
[ -f "$prefix/.zt-ready" ] || "$(dirname "$0")/wineprefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
