#!/usr/bin/env bash
# Makes the project-local 32-bit Wine prefix given as $1 when it does not exist yet.
# Safe to call from several processes at once: the first one builds it, the others wait.
set -euo pipefail
prefix=$1
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.zt-ready" ]; then
  rm -rf "$prefix"
  wineboot --init </dev/null >/dev/null 2>&1
  wineserver -w
  # Without a window manager Wine would wait 2 s for every closing window; this also makes it
  # draw captions and frames itself, so screenshots show them.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.zt-ready"
fi
