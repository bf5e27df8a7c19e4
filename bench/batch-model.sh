#!/usr/bin/env bash
# Matches and books per second of `kestrane-calc batch markets` (every market
# of each match, as JSON Lines) and `batch from-odds` (expected goals from a
# 1X2 book, half of them with an over/under 2.5 line, then every market), on
# generated records: expected goals 0.4 to 3 and 0.3 to 2.5 with rho -0.15 to
# 0; prices 1.3 to 5.3, 2.8 to 4.3 and 1.3 to 7.3. Each runs RUNS times (5
# unless set) with one thread (--jobs 1: processor time, the least of the
# runs) and with the default threads (wall time, the least); the aims are
# 100,000 matches/s and 50,000 books/s.
#   [RUNS=n] bench/batch-model.sh [path/to/kestrane-calc] [records]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
records="${2:-100000}"
runs="${RUNS:-5}"
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk -v n="$records" 'BEGIN { srand(7); for (i = 0; i < n; ++i)
    printf "[\"%.3f\",\"%.3f\",\"%.3f\"]\n", 0.4 + rand() * 2.6, 0.3 + rand() * 2.2, -0.15 + rand() * 0.15 }' \
    > "$work/markets.jsonl"
awk -v n="$records" 'BEGIN { srand(11); for (i = 0; i < n; ++i) {
    h = 1.3 + rand() * 4; a = 1.3 + rand() * 6; d = 2.8 + rand() * 1.5
    if (i % 2) printf "[\"%.2f\",\"%.2f\",\"%.2f\",\"basic\",\"2.5\",\"%.2f\",\"%.2f\"]\n", h, d, a, 1.7 + rand() * 0.5, 1.7 + rand() * 0.5
    else printf "[\"%.2f\",\"%.2f\",\"%.2f\"]\n", h, d, a } }' > "$work/books.jsonl"

TIMEFORMAT='%R %U %S'
# The least wall and the least processor seconds of the runs, output dropped.
least() {
    local best_wall=999999 best_cpu=999999 wall user sys
    for _ in $(seq "$runs"); do
        read -r wall user sys < <({ time "$calc" --separator . batch "$@" > /dev/null ; } 2>&1 | tail -1)
        best_wall=$(awk -v a="$best_wall" -v b="$wall" 'BEGIN { print (b < a ? b : a) }')
        best_cpu=$(awk -v a="$best_cpu" -v b="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" 'BEGIN { print (b < a ? b : a) }')
    done
    echo "$best_wall $best_cpu"
}
printf '%d records each, the least of %d runs\n' "$records" "$runs"
printf '%-12s %14s %18s %22s %10s\n' "" "1 thread cpu s" "per s (1 thread)" "per s (all threads, wall)" "aim"
for command in markets from-odds; do
    aim=100000
    [ "$command" = markets ] || aim=50000
    input="$work/markets.jsonl"
    [ "$command" = markets ] || input="$work/books.jsonl"
    read -r _ one_cpu < <(least --jobs 1 "$command" "$input")
    read -r all_wall _ < <(least "$command" "$input")
    printf '%-12s %14.2f %18.0f %22.0f %10d\n' "$command" "$one_cpu" \
        "$(awk -v n="$records" -v t="$one_cpu" 'BEGIN { print n / t }')" \
        "$(awk -v n="$records" -v t="$all_wall" 'BEGIN { print n / t }')" "$aim"
done
