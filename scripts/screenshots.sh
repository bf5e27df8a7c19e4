#!/usr/bin/env bash
# Regenerates the pictures of the program from the built program on a virtual
# display: into help/images each window of the help (the six calculators and
# the three Tools windows, each with a worked example of its page), with the
# sizes the pages give them brought up to date; into docs/screenshots the
# frame, copies of those windows for the README, the About box, the help file
# in the help viewer, the frame at twice the scale and the frame under a dark
# palette.
#   scripts/screenshots.sh [build directory]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
out="$root/docs/screenshots"
images="$root/help/images"
mkdir -p "$out" "$images"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PYTHONPATH="$root/tests/display"
python=/usr/bin/python3 # Debian's, which has pyatspi
program="$build/shell/kestrane"
scheme=/usr/share/qt6ct/colors/darker.conf # the dark palette's colours
[ -f "$scheme" ] || { echo "dark.png needs qt6ct's colour schemes: run scripts/packages.sh" >&2; exit 1; }

on_display() { # screen size, then the command
  local screen="$1"; shift
  timeout 300 dbus-run-session -- xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
}

# The Bet Ledger shows a ledger of 300 generated bets, kept apart from the user's own.
ledger_home=$(mktemp -d)
trap 'rm -rf "$ledger_home"' EXIT
awk -v n=300 -f "$root/bench/gen-bets.awk" > "$ledger_home/bets.csv"
"$build/cli/kestrane-calc" ledger --file "$ledger_home/kestrane/ledger.sqlite" import "$ledger_home/bets.csv" > /dev/null
export XDG_DATA_HOME="$ledger_home"

# The Tools windows open low in the cascade: a screen with room for the frame
# to grow until they show whole.
on_display 1280x1024 "$python" "$root/scripts/screenshots.py" "$program" "$out" "$images"
cp "$images"/*.png "$out/"
"$python" "$root/scripts/helpimagesizes.py" "$root"/help/*.html

QT_SCALE_FACTOR=2 on_display 1600x1280 "$python" "$root/scripts/screenshots.py" "$program" "$out" --scale2

# A dark palette as a user of another desktop sets one: the Fusion style and
# the "darker" colour scheme that qt6ct ships, read by qt6ct's platform theme
# from a settings folder of this run's own.
settings=$(mktemp -d)
trap 'rm -r "$settings" "$ledger_home"' EXIT
mkdir -p "$settings/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
  > "$settings/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORMTHEME=qt6ct \
  on_display 1024x768 "$python" "$root/scripts/screenshots.py" "$program" "$out" --dark

# The help viewer showing help.chm, as Help > Help Topics opens it.
if [ -f "$build/shell/help.chm" ] && command -v xchm >/dev/null; then
  on_display 1024x768 bash -c '
    xchm "$1" & viewer=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$viewer" | head -n1)
    xdotool windowsize --sync "$window" 900 650
    # The page is drawn after the window maps; wait until two captures agree.
    previous=""
    for _ in $(seq 1 60); do
      import -window "$window" -define png:exclude-chunks=date,time "$2"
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
