#!/usr/bin/env bash
# Books per second of `kestrane-calc batch fair` on generated books: FEWEST_OUTCOMES
# (2 unless set) to MOST_OUTCOMES outcomes (10 unless set; 30 at most; both 30
# for racing fields alone) with a margin from about
# -5 % to +40 %, EU prices from 1.01 up, for every method or the methods named,
# each beside its aim: 1,000,000 books/s for a closed form, 100,000 for a root.
# With IMPLIED_R_SRC set to a folder holding the R sources of the `implied`
# package (R/implied_probabilities.R; the package need not be installed) and
# Rscript present, R's implied_probabilities() is timed on the first R_BOOKS
# of the same books (all of them unless set; a fiftieth of that for jsd,
# which is slow in R) by bench/fair-r.R, and its books/s stand beside ours.
# Ours runs on one thread (--jobs 1; bench/batch-jobs.sh times more), RUNS
# times (5 unless set), and its least processor time counts:
# a run of a tenth of a second is slowed by up to a fifth by whatever else
# the host does, and nothing makes one faster than the program is.
#   [FEWEST_OUTCOMES=n] [MOST_OUTCOMES=30] [IMPLIED_R_SRC=folder] [R_BOOKS=n] [RUNS=n] bench/batch-fair.sh [path/to/kestrane-calc] [books] [method...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
calc="${1:-$here/../build/cli/kestrane-calc}"
books="${2:-100000}"
most="${MOST_OUTCOMES:-10}"
fewest="${FEWEST_OUTCOMES:-2}"
runs="${RUNS:-5}"
shift $(( $# > 2 ? 2 : $# ))
methods=("$@")
[ ${#methods[@]} -gt 0 ] || methods=(basic additive wpo bb goto or power shin jsd)
[ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }

r_books="${R_BOOKS:-$books}"
r_note=""
if ! command -v Rscript > /dev/null; then
    r_note="no Rscript (Debian's r-base-core)"
elif [ -z "${IMPLIED_R_SRC:-}" ] || [ ! -f "$IMPLIED_R_SRC/implied_probabilities.R" ]; then
    r_note="IMPLIED_R_SRC does not name a folder holding implied_probabilities.R"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

TIMEFORMAT='%R %U %S'
# Wall, user and system seconds of one run of the program on the books, with
# no shell of its own around it to count.
timed_run() { { time "$calc" --separator . batch --jobs 1 fair < "$work/in.jsonl" > "$work/out.jsonl" ; } 2>&1 | tail -1; }
printf '%d books of %d to %d outcomes each, the least processor time of %d runs\n' "$books" "$fewest" "$most" "$runs"
[ -z "$r_note" ] || printf 'R column left out: %s\n' "$r_note"
printf '%-32s %8s %8s %14s %10s %8s %12s %8s\n' "" "wall s" "cpu s" "books/s (cpu)" "aim" "refused" \
    "R books/s" "ours/R"
for method in "${methods[@]}"; do
    case "$method" in
        basic | additive | wpo | bb | goto) aim=1000000 ;;
        *) aim=100000 ;;
    esac
    awk -v n="$books" -v method="$method" -v most="$most" -v fewest="$fewest" -f "$here/gen-fair-books.awk" \
        > "$work/in.jsonl"
    cat "$work/in.jsonl" > /dev/null
    wall=0 cpu=0
    for (( run = 0; run < runs; ++run )); do
        # The last run's output goes first, so that freeing its pages is not counted.
        rm -f "$work/out.jsonl"
        read -r run_wall user sys < <(timed_run || true)
        run_cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        if (( run == 0 )) || awk -v a="$run_cpu" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then
            wall=$run_wall cpu=$run_cpu
        fi
    done
    out_lines=$(wc -l < "$work/out.jsonl")
    [ "$out_lines" -eq "$books" ] || { echo "expected $books output lines, got $out_lines" >&2; exit 1; }
    refused=$(grep -c '"error":"' "$work/out.jsonl" || true)
    # R's books/s, or a dash: no R, or a method the package does not have.
    r_rate="-"
    if [ -z "$r_note" ]; then
        most_r=$r_books
        [ "$method" != jsd ] || most_r=$(( r_books / 50 ))
        read -r r_timed r_left r_cpu r_rate_got < <(Rscript "$here/fair-r.R" "$IMPLIED_R_SRC" \
            "$work/in.jsonl" "$method" "$most_r" 2>/dev/null || echo none)
        [ "$r_timed" = none ] || r_rate=$r_rate_got
    fi
    awk -v n="$books" -v w="$wall" -v c="$cpu" \
        -v m="kestrane-calc batch fair $method" -v e="$refused" -v aim="$aim" -v r="$r_rate" 'BEGIN {
        rate = (c > 0 ? n / c : 0);
        ratio = (r + 0 > 0 ? sprintf("%.0f", rate / r) : "-");
        printf "%-32s %8.3f %8.3f %14.0f %10d %8d %12s %8s%s\n", m, w, c, rate, aim, e, r, ratio,
            (rate < aim ? "  below its aim" : "");
    }'
done
[ -n "$r_note" ] || printf 'R timed the first %d books (jsd %d), leaving out those it refuses (inverse prices summing below 1) or stops on\n' \
    "$r_books" $(( r_books / 50 ))
