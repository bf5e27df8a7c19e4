#!/usr/bin/env bash
# Lines per second of `kestrane-calc batch convert` on generated odds texts
# (a quarter each EU, UK, US and failing), beside the time `cat` takes to read
# the same file. The batch should be bound by JSON reading and writing, not
# by the conversions.
#   bench/batch-convert.sh [path/to/kestrane-calc] [lines]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
lines="${2:-1000000}"
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" -f "$here/gen-odds-lines.awk" > "$work/in.jsonl"

# Wall time and processor time (user + system) of one command, in seconds.
TIMEFORMAT='%R %U %S'
timed() { { time "$@" ; } 2>&1 >/dev/null | tail -1; }

cat "$work/in.jsonl" > /dev/null # warm the page cache for both runs
read -r cat_wall cat_user cat_sys < <(timed cat "$work/in.jsonl")
read -r calc_wall calc_user calc_sys < <(timed sh -c '"$0" --separator . batch --jobs 1 convert < "$1" > "$2"' \
    "$calc" "$work/in.jsonl" "$work/out.jsonl")

out_lines=$(wc -l < "$work/out.jsonl")
[ "$out_lines" -eq "$lines" ] || { echo "expected $lines output lines, got $out_lines" >&2; exit 1; }

awk -v n="$lines" -v bytes="$(wc -c < "$work/in.jsonl")" -v outb="$(wc -c < "$work/out.jsonl")" \
    -v cw="$calc_wall" -v cc="$(awk -v u="$calc_user" -v s="$calc_sys" 'BEGIN { print u + s }')" \
    -v kw="$cat_wall" -v kc="$(awk -v u="$cat_user" -v s="$cat_sys" 'BEGIN { print u + s }')" 'BEGIN {
    printf "input: %d lines, %.1f MB; output: %.1f MB\n", n, bytes / 1e6, outb / 1e6;
    printf "%-28s %8s %8s %14s\n", "", "wall s", "cpu s", "lines/s (cpu)";
    printf "%-28s %8.3f %8.3f %14.0f\n", "kestrane-calc batch convert", cw, cc, (cc > 0 ? n / cc : 0);
    printf "%-28s %8.3f %8.3f %14.0f\n", "cat", kw, kc, (kc > 0 ? n / kc : 0);
}'
