#!/bin/sh
# comm-pair.sh start|stop - a null-modem cable between COM5 and COM6 of the Wine prefix
# $WINEPREFIX, made of a socat pseudo-terminal pair; the COM5 end is also linked as the device
# "ztserial5". "start" returns once both ends exist and leaves the marker
# $WINEPREFIX/zt-comm-pair.ready; "stop" removes cable, links and marker.
set -eu
dev="$WINEPREFIX/dosdevices"
pidfile="$WINEPREFIX/zt-comm-pair.pid"
ready="$WINEPREFIX/zt-comm-pair.ready"

stop() {
  if [ -f "$pidfile" ]; then
    kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile"
  fi
  rm -f "$dev/com5" "$dev/com6" "$dev/ztserial5" "$ready"
}

case "${1:-}" in
start)
  stop
  # The time limit only matters when a test dies before it stops the cable.
  timeout 600 socat pty,raw,echo=0,link="$dev/com5" pty,raw,echo=0,link="$dev/com6" \
    </dev/null >/dev/null 2>&1 &
  echo $! >"$pidfile"
  tries=0
  while [ ! -e "$dev/com5" ] || [ ! -e "$dev/com6" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 250 ] || exit 1
    sleep 0.02
  done
  # The COM5 end once more under a name that is no COM port name.
  ln -s "$(readlink "$dev/com5")" "$dev/ztserial5"
  touch "$ready"
  ;;
stop) stop ;;
*)
  echo "usage: $0 start|stop" >&2
  exit 2
  ;;
esac
