# Batch input for `kestrane-calc batch convert`: n lines, each a JSON array of
# one odds text, cycling through EU, UK and US odds and texts that fail.
# The seed is fixed, so every run measures the same file.
#   awk -v n=1000000 -f gen-odds-lines.awk > lines.jsonl
BEGIN {
    srand(19538);
    split("1/0|0/5|1.2.3|abc|-|5/|1.0|12-3", bad, "|");
    for (i = 0; i < n; i++) {
        kind = i % 4;
        if (kind == 0)
            text = sprintf("%.2f", 1.01 + rand() * 20);
        else if (kind == 1)
            text = int(1 + rand() * 40) "/" int(1 + rand() * 12);
        else if (kind == 2)
            text = (rand() < 0.5 ? "-" : "+") int(100 + rand() * 2000);
        else
            text = bad[1 + int(rand() * 8)];
        printf "[\"%s\"]\n", text;
    }
}
