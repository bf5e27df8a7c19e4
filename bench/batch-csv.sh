#!/usr/bin/env bash
# Records per second of `kestrane-calc batch --csv` beside `batch` (JSON Lines)
# on the same records: convert on one odds text each (a quarter each EU, UK,
# US and failing, as bench/batch-convert.sh), and arbitrage on three outcomes
# whose prices are three such texts. CSV should be no slower than JSON Lines.
# The two forms run alternately, `rounds` times each (JSON Lines, CSV, JSON
# Lines, ...), and the medians are compared, so that a change in the machine's
# load between them falls on both.
#   bench/batch-csv.sh [path/to/kestrane-calc] [records] [rounds]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
records="${2:-1000000}"
rounds="${3:-5}"
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The odds texts hold no quote, comma or line break, so each JSON array turns
# into a CSV row by dropping its brackets and quotes.
awk -v n="$records" -f "$here/gen-odds-lines.awk" > "$work/convert.jsonl"
sed 's/^\["//; s/"\]$//' "$work/convert.jsonl" > "$work/convert.csv"
awk -v n="$((records * 3))" -f "$here/gen-odds-lines.awk" \
    | sed 's/^\["//; s/"\]$//' | paste -d, - - - | sed 's/^/3,100,/' > "$work/arbitrage.csv"
sed 's/,/","/g; s/^/["/; s/$/"]/' "$work/arbitrage.csv" > "$work/arbitrage.jsonl"

# Processor time (user + system) of one run, in seconds.
TIMEFORMAT='%U %S'
cpu() { { time "$@" ; } 2>&1 >/dev/null | tail -1 | awk '{ print $1 + $2 }'; }

# One run of a command on one form; prints its processor time after checking
# that every record came out.
run() {
    local command=$1 form=$2 flags=() seconds rows
    [ "$form" = csv ] && flags=(--csv --delimiter ,)
    seconds=$(cpu sh -c 'in="$1" out="$2"; shift 2; "$0" --separator . batch --jobs 1 "$@" < "$in" > "$out"' \
        "$calc" "$work/$command.$form" "$work/out.$form" "${flags[@]}" "$command")
    if [ "$form" = csv ]; then
        # Warnings span two lines of a quoted cell; every record's row ends
        # with its empty error column.
        rows=$(grep -c ',$' "$work/out.$form")
    else
        rows=$(wc -l < "$work/out.$form")
    fi
    [ "$rows" -eq "$records" ] || { echo "$command $form: $rows records out of $records" >&2; exit 1; }
    echo "$seconds"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-12s %-11s %14s %14s\n' command form "median cpu s" "records/s"
for command in convert arbitrage; do
    cat "$work/$command.jsonl" "$work/$command.csv" > /dev/null # warm the page cache
    : > "$work/jsonl.s"
    : > "$work/csv.s"
    for _ in $(seq "$rounds"); do
        run "$command" jsonl >> "$work/jsonl.s"
        run "$command" csv >> "$work/csv.s"
    done
    for form in jsonl csv; do
        seconds=$(median < "$work/$form.s")
        printf '%-12s %-11s %14.3f %14.0f\n' "$command" "$form" "$seconds" \
            "$(awk -v n="$records" -v s="$seconds" 'BEGIN { print (s > 0 ? n / s : 0) }')"
    done
    awk -v j="$(median < "$work/jsonl.s")" -v c="$(median < "$work/csv.s")" -v cmd="$command" \
        'BEGIN { printf "%-12s %-11s %14s %14.2f\n", cmd, "csv/jsonl", "", (c > 0 ? j / c : 0) }'
done
