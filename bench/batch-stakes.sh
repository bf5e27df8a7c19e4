#!/usr/bin/env bash
# Books per second of `kestrane-calc batch stakes` on generated books: 2 to
# 30 outcomes with a margin from about -5 % to +40 %, prices in EU, UK and US
# notation, budgets from 10 to 100000, stakes rounded to 0.01, 1 or 5.
#   bench/batch-stakes.sh [path/to/kestrane-calc] [books] [most outcomes]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/batch-timing.sh"
calc="${1:-$here/../build/cli/kestrane-calc}"
books="${2:-200000}"
most="${3:-30}"

# N books of 2 to MOST outcomes, one JSON array a line.
budget_books() {
    awk -v n="$1" -v most="$2" 'BEGIN {
        srand(20261216);
        split("0.01 1 5", units, " ");
        for (b = 0; b < n; ++b) {
            k = 2 + int(rand() * (most - 1));
            margin = -0.05 + rand() * 0.45;
            # Outcome weights, then prices that carry the margin.
            total_w = 0;
            for (i = 1; i <= k; ++i) { w[i] = 0.2 + rand(); total_w += w[i]; }
            line = sprintf("[\"%d\",\"%s\"", 10 + int(rand() * 99990), units[1 + int(rand() * 3)]);
            for (i = 1; i <= k; ++i) {
                o = total_w / (w[i] * (1 + margin));
                if (o <= 1.01) o = 1.01;
                style = int(rand() * 3);
                if (style == 0) text = sprintf("%.2f", o);
                else if (style == 1) text = sprintf("%d/100", int((o - 1) * 100 + 0.5));
                else text = (o >= 2) ? sprintf("+%d", int((o - 1) * 100 + 0.5)) : sprintf("-%d", int(100 / (o - 1) + 0.5));
                line = line ",\"" text "\"";
            }
            print line "]";
        }
    }'
}

time_batch "$calc" stakes "$books" books "$books books of 2 to $most outcomes" budget_books "$books" "$most"
