#!/usr/bin/env bash
# kestrane-calc as a stream filter: `batch` reads records on standard input
# and writes one answer a record, in order, so any engine that pipes blocks
# of lines through a program runs it on many cores or machines (Spark's
# RDD.pipe, Hadoop Streaming, GNU parallel --pipe). Here GNU parallel splits
# seeded books into blocks of whole lines, one kestrane-calc a block, and
# --keep-order puts the answers back in the books' order; the output is
# checked to be byte for byte the plain batch's.
#   examples/parallel-fair.sh [path/to/kestrane-calc] [BOOKS] [METHOD]
set -euo pipefail
calc="${1:-$(dirname "$0")/../build/cli/kestrane-calc}"
books="${2:-200000}"
method="${3:-shin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seeded books of 2 to 12 outcomes; every thousandth has a price that is no price.
awk -v n="$books" -v method="$method" 'BEGIN {
    srand(20270104);
    for (b = 0; b < n; ++b) {
        k = 2 + int(rand() * 11);
        margin = -0.05 + rand() * 0.45;
        total = 0;
        for (i = 1; i <= k; ++i) { w[i] = 0.2 + rand(); total += w[i]; }
        line = "[\"" method "\"";
        for (i = 1; i <= k; ++i) {
            o = total / (w[i] * (1 + margin));
            if (o <= 1.01) o = 1.01;
            line = line (b % 1000 == 999 && i == 1 ? ",\"0.5\"" : sprintf(",\"%.3f\"", o));
        }
        print line "]";
    }
}' > "$work/books.jsonl"

status=0
"$calc" --separator . batch fair < "$work/books.jsonl" > "$work/plain.jsonl" || status=$?
# Blocks of about 1 MB of whole lines, one kestrane-calc each, as many at once as there are cores.
parallel_status=0
parallel --will-cite --pipe --keep-order --block 1M "$calc" --separator . batch fair \
    < "$work/books.jsonl" > "$work/parallel.jsonl" || parallel_status=$?

lines=$(wc -l < "$work/parallel.jsonl")
[ "$lines" -eq "$books" ] || { echo "FAIL: $lines answers for $books books" >&2; exit 1; }
cmp "$work/plain.jsonl" "$work/parallel.jsonl" || { echo "FAIL: the answers differ from the plain batch's" >&2; exit 1; }
# Both say that some books were refused: the plain batch with status 1, parallel by its failed blocks.
[ "$status" -eq 1 ] && [ "$parallel_status" -ge 1 ] \
    || { echo "FAIL: exit statuses $status and $parallel_status, with refused books in the input" >&2; exit 1; }
blocks=$(( $(wc -c < "$work/books.jsonl") / 1000000 + 1 ))
echo "parallel --pipe: $books books of $method in about $blocks blocks, the same answers as one batch"
