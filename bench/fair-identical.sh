#!/usr/bin/env bash
# Compares the output of two builds of `kestrane-calc batch fair` byte for
# byte on the books of bench/gen-fair-compare.awk (100,000 of 2 to 30
# outcomes with prices up to about 22,000, 30,000 with prices of one to six
# decimals, 40,000 with margins near none) for every method or those named,
# and of bench/gen-fair-books.awk at 30 outcomes. Prints each set's lines
# that differ; exits 1 if any do (or an exit status differs).
#   bench/fair-identical.sh path/to/old/kestrane-calc path/to/new/kestrane-calc [method...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
old="$1" new="$2"
shift 2
methods=("$@")
[ ${#methods[@]} -gt 0 ] || methods=(basic additive wpo bb goto or power shin jsd)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for method in "${methods[@]}"; do
    for set in wide:100000 decimals:30000 tiny:40000 racing:100000; do
        name=${set%%:*} n=${set##*:}
        if [ "$name" = racing ]; then
            awk -v n="$n" -v method="$method" -v most=30 -v fewest=30 -f "$here/gen-fair-books.awk" > "$work/in.jsonl"
        else
            awk -v n="$n" -v set="$name" -v method="$method" -f "$here/gen-fair-compare.awk" > "$work/in.jsonl"
        fi
        # A record refused as input makes the exit status 1; both must give the same.
        old_status=0 new_status=0
        "$old" --separator . batch fair < "$work/in.jsonl" > "$work/old.jsonl" || old_status=$?
        "$new" --separator . batch fair < "$work/in.jsonl" > "$work/new.jsonl" || new_status=$?
        [ "$old_status" -eq "$new_status" ] || { echo "exit status $old_status, now $new_status" >&2; status=1; }
        lines=$(diff "$work/old.jsonl" "$work/new.jsonl" | grep -c '^<' || true)
        refused=$(grep -c '"error":"' "$work/new.jsonl" || true)
        printf '%-9s %-9s %7d books %7d refused %6d lines differ\n' "$method" "$name" "$n" "$refused" "$lines"
        [ "$lines" -eq 0 ] || status=1
    done
done
exit $status
