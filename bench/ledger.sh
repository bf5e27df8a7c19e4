#!/usr/bin/env bash
# The bet ledger's two speed aims: `ledger import` of 100,000 bets (aim: 2 s)
# and `ledger stats --json` with the fair closing line value over 1,000,000
# bets (aim: 1 s), each the least of three runs, wall and processor seconds;
# then, where Google Benchmark built build/bench/ledger_bench, the parts of
# stats on the 1,000,000: opening (integrity check), reading, scoring.
# Then the Bet Ledger window (build/bench/ledger_window, offscreen) opening the
# 100,000-bet ledger and scrolling its table page by page.
# Bets from bench/gen-bets.awk: singles with a three-way closing book, doubles
# of two such legs, lays with commission, results won and lost.
#   bench/ledger.sh [path/to/kestrane-calc] [import bets] [stats bets]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
import_bets="${2:-100000}"
stats_bets="${3:-1000000}"
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

TIMEFORMAT='%R %U %S'
timed() { { time "$@" ; } 2>&1 >/dev/null | tail -1; }
# The least wall time of three runs of "$@" after `prepare`, with its processor time.
least_of_three() {
    local prepare=$1 best_wall="" best_cpu=""
    shift
    for _ in 1 2 3; do
        $prepare
        read -r wall user sys < <(timed "$@")
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        if [ -z "$best_wall" ] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
            best_wall=$wall best_cpu=$cpu
        fi
    done
    echo "$best_wall $best_cpu"
}

awk -v n="$import_bets" -f "$here/gen-bets.awk" > "$work/import.csv"
fresh() { rm -f "$work/import.sqlite" "$work/import.sqlite-wal" "$work/import.sqlite-shm"; cat "$work/import.csv" > /dev/null; }
read -r wall cpu < <(least_of_three fresh "$calc" ledger --file "$work/import.sqlite" import "$work/import.csv")
printf '%-44s %8s %8s\n' "" "wall s" "cpu s"
printf '%-44s %8.3f %8.3f\n' "ledger import, $import_bets bets" "$wall" "$cpu"

if [ -x "$here/../build/bench/ledger_window" ]; then
    QT_QPA_PLATFORM=offscreen "$here/../build/bench/ledger_window" "$work/import.sqlite" 2>/dev/null
fi

awk -v n="$stats_bets" -f "$here/gen-bets.awk" > "$work/stats.csv"
"$calc" ledger --file "$work/stats.sqlite" import "$work/stats.csv" > /dev/null
warm() { cat "$work/stats.sqlite" > /dev/null; }
read -r wall cpu < <(least_of_three warm "$calc" ledger --file "$work/stats.sqlite" stats --json)
printf '%-44s %8.3f %8.3f\n' "ledger stats --json, $stats_bets bets" "$wall" "$cpu"

if [ -x "$here/../build/bench/ledger_bench" ]; then
    LEDGER_BENCH_FILE="$work/stats.sqlite" "$here/../build/bench/ledger_bench" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "_(mean|min)|Benchmark" || true
fi
