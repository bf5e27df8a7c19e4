# Batch input for `kestrane-calc batch fair`: n books of `fewest` (2 unless
# given) to `most` outcomes, margins from about -5 % to +40 %, EU prices from 1.01 up with
# three decimals, all for `method`. The seed is fixed, so every run measures
# the same books.
#   awk -v n=100000 -v method=shin -v most=10 [-v fewest=2] -f gen-fair-books.awk > books.jsonl
BEGIN {
    srand(20261216);
    if (fewest == "")
        fewest = 2;
    for (b = 0; b < n; ++b) {
        k = fewest + int(rand() * (most - fewest + 1));
        margin = -0.05 + rand() * 0.45;
        total_w = 0;
        for (i = 1; i <= k; ++i) { w[i] = 0.2 + rand(); total_w += w[i]; }
        line = "[\"" method "\"";
        for (i = 1; i <= k; ++i) {
            o = total_w / (w[i] * (1 + margin));
            if (o <= 1.01) o = 1.01;
            line = line sprintf(",\"%.3f\"", o);
        }
        print line "]";
    }
}
