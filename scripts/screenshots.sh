#!/usr/bin/env bash
# Regenerates docs/screenshots/ from the built program on a virtual display:
# the frame, each calculator with a worked example, the About box, the help
# file in the help viewer, and the frame at twice the scale.
#   scripts/screenshots.sh [build directory]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
out="$root/docs/screenshots"
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PYTHONPATH="$root/tests/display"
python=/usr/bin/python3 # Debian's, which has pyatspi

on_display() { # screen size, then the command
  local screen="$1"; shift
  timeout 300 dbus-run-session -- xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
}

on_display 1024x768 "$python" "$root/scripts/screenshots.py" "$build/shell/kestrane" "$out"
QT_SCALE_FACTOR=2 on_display 1600x1280 "$python" "$root/scripts/screenshots.py" "$build/shell/kestrane" "$out" --scale2

# The help viewer showing help.chm, as Help > Help Topics opens it.
if [ -f "$build/shell/help.chm" ] && command -v xchm >/dev/null; then
  on_display 1024x768 bash -c '
    xchm "$1" & viewer=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$viewer" | head -n1)
    xdotool windowsize --sync "$window" 900 650
    # The page is drawn after the window maps; wait until two captures agree.
    previous=""
    for _ in $(seq 1 60); do
      import -window "$window" "$2"
      now=$(md5sum < "$2")
      [ "$now" = "$previous" ] && break
      previous=$now
      sleep 0.5
    done
    kill "$viewer"' _ "$build/shell/help.chm" "$out/help.png"
  echo "$out/help.png"
else
  echo "help.png not made: needs $build/shell/help.chm and xchm" >&2
fi
