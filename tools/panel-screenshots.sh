#!/usr/bin/env bash
# Screenshots of the main window on each demo plan that shows a distinct lay-out of the
# default-action panel, in English, German and French:
#   tools/panel-screenshots.sh [output folder, default build/panels]
# Each picture is ./run on one plan (headless, under Xvfb): <plan>-<language>.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build/panels}")
cd "$top"
if [ -z "${ZT_PANELS_INNER:-}" ]; then
  tools/setup-machine.sh
  ZT_BUILDS=win32 tools/build-all.sh >/dev/null
  ZT_PANELS_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$out"
fi
mkdir -p "$out"
# plain, text, mailbox, alarm week by group / key / offset, alarm schedule by group / key
# (handing over to the week plan) / offset
plans="office.ztw aa_info.ztw aa_desk.ztw zta_group.ztw zta_alarm.ztw zta_night.ztw
  zta_group.zth zta_alarm.zth zta_night.zth"
for language in EN DT FR; do
  for plan in $plans; do
    ZT_RUN_HEADLESS=1 ZT_RUN_LANGUAGE=$language \
      ZT_RUN_SHOT="$out/${plan/./-}-${language,,}.png" ./run "$plan" >/dev/null
    echo "$out/${plan/./-}-${language,,}.png"
  done
done
