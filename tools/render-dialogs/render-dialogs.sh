#!/usr/bin/env bash
# Renders every dialog layout in English, German and French to PNG files, captions included:
#   tools/render-dialogs/render-dialogs.sh [output folder, default build/dialogs]
# Builds what it needs in build/win32, then runs under Xvfb and Wine (Wine draws the frames).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$top/build/dialogs}")
if [ -z "${ZT_RENDER_INNER:-}" ]; then
  cd "$top"
  ZT_BUILDS=win32 tools/build-all.sh >/dev/null
  cmake --build build/win32 --target render_dialogs week_entry_views schedule_entry_views \
    plan_dialog_views overview_views sched_dt sched_fr >/dev/null
  # A prefix of its own with Wine's fonts in its font folder (this Wine does not find them
  # elsewhere), so the dialogs show MS Sans Serif and the caption buttons as on Windows.
  export WINEPREFIX=$top/build/render-prefix ZT_RENDER_INNER=1
  tools/wineprefix.sh "$WINEPREFIX"
  cp -u /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  exec xvfb-run -a -s "-screen 0 1280x1024x24" tools/with-wine.sh "$0" "$out"
fi

mkdir -p "$out"
# The layouts, then the real entry and plan dialogs as the program opens them.
# The overview reads the demo plans from its working directory.
for exe in ${ZT_RENDER_ONLY:-render_dialogs week_entry_views schedule_entry_views plan_dialog_views overview_views}; do
  cd "$top"
  [ $exe != overview_views ] || cd "$top/demo"
  for lang in en dt fr; do
    args=()
    [ $lang = en ] || args=("$(winepath -w "$top/build/win32/bin/sched_$lang.dll")")
    coproc RENDER { wine "$top/build/win32/tools/render-dialogs/$exe.exe" "${args[@]}" 2>&1; }
    while read -r line <&"${RENDER[0]}"; do
      read -r word name left top_ right bottom <<<"${line%$'\r'}"
      case $word in
        VIEW)
          import -window root -crop "$((right - left))x$((bottom - top_))+$left+$top_" +repage \
            "$out/$name-$lang.png"
          echo "$out/$name-$lang.png" ;;
        DONE) break ;;
        START) ;;
        *) echo "render_dialogs: $word $name $left" >&2 ;;
      esac
      echo next >&"${RENDER[1]}"
    done
    exec {RENDER[1]}>&-
    wait "$RENDER_PID" || true
  done
done
