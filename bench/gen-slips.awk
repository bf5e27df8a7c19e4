# Batch input for `kestrane-calc batch settle`: n slips of `bet` (a Yankee
# unless given) on `legs` legs each (4 unless given), prices in EU, UK and US
# notation, every result, dead heats, Rule 4, each way on half of them, unit
# stakes from 0.01 to 50. The seed is fixed.
#   awk -v n=200000 [-v bet=yankee -v legs=4] -f gen-slips.awk > slips.jsonl
BEGIN {
    srand(20261216);
    if (bet == "")
        bet = "yankee";
    if (legs == "")
        legs = 4;
    split("won placed lost void open", results, " ");
    for (s = 0; s < n; ++s) {
        each_way = rand() < 0.5;
        line = sprintf("[\"%s\",\"%d.%02d\",\"%s\"", bet, int(rand() * 50), 1 + int(rand() * 99),
                       each_way ? "1/5:3" : "");
        for (i = 1; i <= legs; ++i) {
            style = int(rand() * 3);
            if (style == 0) price = sprintf("%d/%d", 1 + int(rand() * 20), 1 + int(rand() * 4));
            else if (style == 1) price = sprintf("%.2f", 1.1 + rand() * 20);
            else price = (rand() < 0.5) ? sprintf("+%d", 100 + int(rand() * 900)) : sprintf("-%d", 100 + int(rand() * 400));
            result = results[1 + int(rand() * 5)];
            leg = price " " result;
            if (result == "placed") leg = leg " pos=" (2 + int(rand() * 2));
            if ((result == "won" || result == "placed") && rand() < 0.2) leg = leg " dh=2";
            if (result != "lost" && rand() < 0.2) leg = leg " r4=" (5 * int(rand() * 10));
            line = line ",\"" leg "\"";
        }
        print line "]";
    }
}
