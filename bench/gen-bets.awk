# N bets as the ledger's import file: singles at EU prices from 1.10 to 11
# with a three-way closing book of about 5 % margin, every tenth a double of two such legs,
# every seventh a lay on an exchange with 2 % commission, results won and
# lost, dates through 2021, three bookmakers and two tags.
#   awk -v n=100000 -f bench/gen-bets.awk > bets.csv
function price() { return sprintf("%.2f", 1.1 + rand() * 9.9) }
# A three-way closing book with a margin of about 5 %: the selection's price
# moved by up to 8 % either way, the rest of the probability split at random.
function book(p,   c, rest, r) {
    c = p * (0.92 + rand() * 0.16); if (c < 1.05) c = 1.05
    rest = 1.05 - 1 / c; if (rest < 0.1) rest = 0.1
    r = 0.2 + rand() * 0.6
    return sprintf("%.2f %.2f %.2f", c, 1 / (rest * r), 1 / (rest * (1 - r)))
}
BEGIN {
    srand(20210101)
    split("B365 WH Betfair", bookmakers, " ")
    print "date,bookmaker,sport,stake,odds,result,closing,outcome,bet,legs,side,commission,tags"
    for (i = 0; i < n; ++i) {
        day = sprintf("2021-%02d-%02d %02d:%02d", 1 + int(i / 31 / 24 / 60) % 12, 1 + int(i / 24 / 60) % 28, int(i / 60) % 24, i % 60)
        stake = sprintf("%d.%02d", 1 + int(rand() * 50), int(rand() * 100))
        result = rand() < 0.4 ? "won" : "lost"
        tag = i % 3 == 0 ? "value" : "model"
        if (i % 10 == 9) {
            p = price(); q = price()
            printf "%s,%s,football,%s,,,%s;%s,1;1,doubles,%s %s;%s lost,,,%s\n", day, bookmakers[1 + i % 3], stake, book(p), book(q), p, result, q, tag
        } else if (i % 7 == 6) {
            p = price()
            printf "%s,Betfair,football,%s,%s,%s,%s,1,,,lay,2,%s\n", day, stake, p, result, book(p), tag
        } else {
            p = price()
            printf "%s,%s,football,%s,%s,%s,%s,1,,,,,%s\n", day, bookmakers[1 + i % 3], stake, p, result, book(p), tag
        }
    }
}
