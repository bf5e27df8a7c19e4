#!/usr/bin/env bash
# The speed-up of `kestrane-calc batch --jobs N` on fair (shin), settle and
# convert: records per second of wall time at 1, 2, 4 and 8 jobs and at one
# per processor, each beside one job's, the least wall time of RUNS runs (3
# unless set). The output of every run must equal one job's, byte for byte.
# Each input is the generator of that command's own benchmark.
#   [RUNS=n] bench/batch-jobs.sh [path/to/kestrane-calc] [records]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
records="${2:-400000}"
runs="${RUNS:-3}"
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }
processors=$(nproc)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk -v n="$records" -v method=shin -v most=10 -f "$here/gen-fair-books.awk" > "$work/fair.jsonl"
awk -v n="$(( records / 2 ))" -f "$here/gen-slips.awk" > "$work/settle.jsonl"
awk -v n="$(( records * 5 ))" -f "$here/gen-odds-lines.awk" > "$work/convert.jsonl"

TIMEFORMAT='%R'
# The least wall seconds of the runs of `batch --jobs JOBS COMMAND`. The timed
# runs write to /dev/null: hundreds of megabytes written to a file would be
# timed with the kernel's write-back of the runs before.
least_wall() {
    local command=$1 jobs=$2 best="" wall
    for (( run = 0; run < runs; ++run )); do
        wall=$( { time "$calc" --separator . batch --jobs "$jobs" "$command" < "$work/$command.jsonl" \
                  > /dev/null || true; } 2>&1 | tail -1)
        if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$wall; fi
    done
    echo "$best"
}

printf '%d processors; the least wall time of %d runs\n' "$processors" "$runs"
printf '%-22s %5s %10s %14s %9s %11s\n' "" "jobs" "wall s" "records/s" "speed-up" "per job"
for command in fair settle convert; do
    count=$(wc -l < "$work/$command.jsonl")
    cat "$work/$command.jsonl" > /dev/null
    "$calc" --separator . batch --jobs 1 "$command" < "$work/$command.jsonl" > "$work/one.jsonl" || true
    one=""
    for jobs in 1 2 4 8 "$processors"; do
        "$calc" --separator . batch --jobs "$jobs" "$command" < "$work/$command.jsonl" > "$work/out.jsonl" || true
        cmp -s "$work/out.jsonl" "$work/one.jsonl" || { echo "$command --jobs $jobs: not one job's output" >&2; exit 1; }
        rm -f "$work/out.jsonl"
        wall=$(least_wall "$command" "$jobs")
        [ -n "$one" ] || one=$wall
        label="batch $command"
        [ "$command" != fair ] || label="batch fair (shin)"
        awk -v m="$label" -v j="$jobs" -v w="$wall" -v n="$count" -v one="$one" 'BEGIN {
            printf "%-22s %5d %10.3f %14.0f %9.2f %11.2f\n", m, j, w, n / w, one / w, one / w / j;
        }'
    done
done
