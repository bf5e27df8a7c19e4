#!/usr/bin/env bash
# Start-up time and memory of the calculator beside the floor program (a bare
# Qt frame with about the same widgets and menus), each under this script's
# own Xvfb. Runs them alternately (A B A B ...): one warm-up pair, then `runs`
# counted pairs. Time is from exec to the X server's MapNotify of the first
# top-level window; memory is VmRSS and VmHWM one idle second later. Prints
# the medians and the ratios program / floor.
#   bench/startup.sh [program] [floor] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/shell/kestrane}"
floor="${2:-$here/../build/bench/startup_floor}"
runs="${3:-11}"
for p in "$program" "$floor"; do
  [ -x "$p" ] || { echo "no executable at $p (build the kestrane and startup_floor targets first)" >&2; exit 2; }
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -Wall -o "$work/mapwait" "$here/startup/mapwait.c" -lX11

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One line of "ms rss_kB hwm_kB" per run, into program.txt and floor.txt.
"$work/mapwait" "$program" > /dev/null
"$work/mapwait" "$floor" > /dev/null
for _ in $(seq "$runs"); do
  "$work/mapwait" "$program" >> "$work/program.txt"
  "$work/mapwait" "$floor" >> "$work/floor.txt"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$work/$1.txt" | median; }
printf '%-22s %10s %10s %7s\n' "median of $runs runs" program floor ratio
for measure in "start-up to map (ms):1" "VmRSS (kB):2" "VmHWM (kB):3"; do
  name="${measure%:*}"
  c="${measure##*:}"
  a=$(column program "$c")
  b=$(column floor "$c")
  awk -v n="$name" -v a="$a" -v b="$b" 'BEGIN { printf "%-22s %10s %10s %7.2f\n", n, a, b, a / b }'
done
