# Books that put a change to the margin methods to the test, for comparing
# the output of two builds of `kestrane-calc batch fair` byte for byte
# (bench/fair-identical.sh). Seeded, so every run draws the same books.
#   set=wide      2 to 30 outcomes, prices from just above 1 to about 22,000,
#                 margins from about -30 % to +150 % (many books refused by some method)
#   set=decimals  2 to 30 outcomes, prices of one to six decimals from 1.001 to about 60
#   set=tiny      2 to 30 outcomes, margins within about 10^-9 of none, or from -4 % to 200 %
#   awk -v n=100000 -v set=wide -v method=power -f gen-fair-compare.awk > books.jsonl
function price_text(o, places) {
    return sprintf("%." places "f", o);
}
BEGIN {
    srand(set == "wide" ? 20270104 : set == "decimals" ? 20270105 : 20270106);
    for (b = 0; b < n; ++b) {
        k = 2 + int(rand() * 29);
        if (set == "wide")
            margin = -0.3 + rand() * 1.8;
        else if (set == "decimals")
            margin = -0.05 + rand() * 0.45;
        else if (rand() < 0.5)
            margin = (rand() - 0.5) * 2e-9;
        else
            margin = -0.04 + rand() * 2.04;
        total_w = 0;
        for (i = 1; i <= k; ++i) {
            # Wide spreads of weight give long shots beside favourites.
            w[i] = set == "wide" ? exp(rand() * 9) : set == "decimals" ? 0.5 + rand() : 0.05 + rand();
            total_w += w[i];
        }
        line = "[\"" method "\"";
        for (i = 1; i <= k; ++i) {
            o = total_w / (w[i] * (1 + margin));
            places = set == "decimals" ? 1 + int(rand() * 6) : set == "tiny" ? 9 : 3;
            least = set == "tiny" ? 1.000000001 : 1.001;
            if (o <= least) o = least;
            if (set == "decimals" && o > 60) o = 60;
            line = line ",\"" price_text(o, places) "\"";
        }
        print line "]";
    }
}
