"""The module's figures beside `kestrane-calc batch` on seeded records, to
the bit: each command line number (17 digits) is read back to its double and
compared exactly, each text as it is, each refused record's message too.
    matches_cli.py KESTRANE_CALC COMMAND [RECORDS]
    matches_cli.py KESTRANE_CALC football FOOTBALL_DATA_CSV
"""

import json
import math
import random
import subprocess
import sys

import numpy

import kestrane

SEED = 20270104


def batch(calc, command, lines):
    """kestrane-calc batch COMMAND on the records, one JSON object a record."""
    text = "".join(json.dumps(fields) + "\n" for fields in lines)
    done = subprocess.run([calc, "--separator", ".", "batch", command], input=text, capture_output=True,
                          text=True, check=False)
    if done.returncode not in (0, 1):
        raise SystemExit(f"kestrane-calc batch {command} exited {done.returncode}: {done.stderr}")
    return [json.loads(line) for line in done.stdout.splitlines()]


def same(a, b):
    """Equal to the bit: the same double (NaN and NaN alike, 0.0 and -0.0 not), or the same text."""
    if isinstance(a, float) or isinstance(b, float):
        if a is None or b is None:
            return a is None and b is None
        a, b = float(a), float(b)
        return (math.isnan(a) and math.isnan(b)) or (a == b and math.copysign(1, a) == math.copysign(1, b))
    return a == b


class Mismatches:
    def __init__(self):
        self.found = []

    def check(self, record, what, ours, theirs):
        if not same(ours, theirs):
            self.found.append(f"record {record} {what}: module {ours!r}, kestrane-calc {theirs!r}")


def price_text(rng):
    """An EU price as Python writes a double: a usual three-decimal one, or one with all its digits."""
    if rng.random() < 0.8:
        return f"{1.01 + rng.random() * rng.choice([1, 5, 30]):.3f}"
    return repr(1 + rng.random() * rng.choice([0.001, 2, 100, 5000]))


def books(rng, count):
    """Seeded books of 2 to 30 outcomes, margins from -5 % to +40 %, a few with a price that is no price."""
    made = []
    for _ in range(count):
        k = rng.randint(2, 30) if rng.random() < 0.3 else rng.randint(2, 12)
        margin = -0.05 + rng.random() * 0.45
        weights = [0.2 + rng.random() for _ in range(k)]
        total = sum(weights)
        prices = [max(1.01, total / (w * (1 + margin))) for w in weights]
        texts = [repr(p) if rng.random() < 0.5 else f"{p:.3f}" for p in prices]
        if rng.random() < 0.02:
            texts[rng.randrange(k)] = rng.choice(["1.0", "0.5", "0.999", "-2.0"])
        made.append(texts)
    return made


def check_fair(calc, count, rng, found):
    table = books(rng, count)
    width = max(len(book) for book in table)
    prices = numpy.full((count, width), numpy.nan)
    for r, book in enumerate(table):
        prices[r, :len(book)] = [float(text) for text in book]
    for method in kestrane.METHODS:
        theirs = batch(calc, "fair", [[method] + book for book in table])
        ours = kestrane.fair(prices, method=method)
        for r, line in enumerate(theirs):
            k = len(table[r])
            found.check(r, f"{method} error", ours.error[r], line.get("error"))
            if "probabilities" not in line:
                continue
            found.check(r, f"{method} margin", float(ours.margin[r]), float(line["margin"]))
            parameter = line["parameter"]
            found.check(r, f"{method} parameter", float(ours.parameter[r]),
                        float("nan") if parameter is None else float(parameter))
            for name in ("probabilities", "fair_odds"):
                values = line[name] if line[name] is not None else [float("nan")] * k
                row = getattr(ours, name)[r]
                for i in range(k):
                    found.check(r, f"{method} {name}[{i}]", float(row[i]), float(values[i]))
                if not numpy.isnan(row[k:]).all():
                    found.check(r, f"{method} {name} past the book", row[k:].tolist(), [])


def odds_text(rng):
    """A price as a user types one: EU, UK, US, or something that is none of them."""
    kind = rng.random()
    if kind < 0.3:
        return price_text(rng)
    if kind < 0.55:
        return f"{rng.randint(0, 40)}/{rng.randint(0, 12)}"
    if kind < 0.8:
        return f"{rng.choice('+-')}{rng.randint(0, 2000)}"
    return rng.choice(["", ".", "1.2.3", "abc", "200 ", "4/6/8", "-", "1e5", "0", "1,5", "+", "99999999999"])


def compare_columns(found, lines, ours, numbers=()):
    """Each record's members beside the module's columns, messages of refused records too."""
    for r, line in enumerate(lines):
        found.check(r, "error", ours["error"][r], line.get("error"))
        if "error" in line and line["error"] is not None and len(line) == 1:
            continue
        for key, value in line.items():
            if key in ("error", "labels"):
                continue
            got = ours[key][r]
            if key in numbers:
                got = float(got)
                value = float("nan") if value is None else float(value)
            elif isinstance(got, numpy.floating):
                got = float(got)
            found.check(r, key, got, value)
        for label in line.get("labels", []):
            notation, text = label.split(" = ", 1)
            found.check(r, notation, ours[notation.split(" ")[0].lower()][r], text)


def check_convert(calc, count, rng, found):
    texts = [odds_text(rng) for _ in range(count)]
    compare_columns(found, batch(calc, "convert", [[t] for t in texts]), kestrane.convert(texts))


def check_formats(calc, count, rng, found):
    for source in ["", "hk", "malay", "indo", "implied"]:
        texts = [odds_text(rng) if not source else f"{rng.uniform(-3, 100):.2f}" for _ in range(count)]
        compare_columns(found, batch(calc, "formats", [[t, source] for t in texts]),
                        kestrane.formats(texts, source=[source] * count),
                        numbers=("eu", "hk", "malay", "indo", "implied"))


def amount_text(rng):
    return rng.choice([f"{rng.randint(0, 100000)}", f"{rng.randint(0, 100000) / 100:.2f}", "1.234", "", "x"])


def check_stakes(calc, count, rng, found):
    table = [book[:rng.randint(2, len(book))] for book in books(rng, count)]
    totals = [amount_text(rng) for _ in range(count)]
    units = [rng.choice(["0.01", "1", "5", "0.5", "0"]) for _ in range(count)]
    lines = batch(calc, "stakes", [[t, u] + b for t, u, b in zip(totals, units, table)])
    compare_columns(found, lines, kestrane.stakes(table, total=totals, rounding=units))


def check_kelly(calc, count, rng, found):
    chances = [rng.choice([f"{rng.uniform(0, 100):.2f}", repr(rng.uniform(0, 100)), "101", "-1"])
               for _ in range(count)]
    bankrolls = [amount_text(rng) for _ in range(count)]
    scales = [rng.choice(["1", "0.5", "0.25", "2", "-1"]) for _ in range(count)]
    prices = [odds_text(rng) for _ in range(count)]
    lines = batch(calc, "kelly", [list(fields) for fields in zip(chances, bankrolls, scales, prices)])
    compare_columns(found, lines, kestrane.kelly(probability=chances, bankroll=bankrolls, odds=prices,
                                                 fraction=scales), numbers=("fraction",))


def leg_text(rng):
    price = rng.choice([price_text(rng), f"{rng.randint(1, 20)}/{rng.randint(1, 4)}", "evens", "SP"])
    result = rng.choice(["won", "won", "placed", "lost", "void", "open"])
    extras = []
    if result == "placed" or rng.random() < 0.2:
        extras.append(f"pos={rng.randint(1, 4)}")
    if rng.random() < 0.15:
        extras.append(f"dh={rng.randint(2, 3)}")
    if rng.random() < 0.15:
        extras.append(f"r4={rng.choice([5, 10, 25])}")
    return " ".join([price, result] + extras)


def check_settle(calc, count, rng, found):
    bets = ["singles", "doubles", "trebles", "acca", "trixie", "patent", "yankee", "lucky15", "canadian",
            "heinz", "goliath", "4folds"]
    sizes = {"trixie": 3, "patent": 3, "yankee": 4, "lucky15": 4, "canadian": 5, "heinz": 6, "goliath": 8}
    kinds, stakes, terms, legs = [], [], [], []
    for _ in range(count):
        bet = rng.choice(bets)
        kinds.append(bet)
        stakes.append(rng.choice(["10", "1", "0.50", "2.5", "0.001", ""]))
        terms.append(rng.choice(["", "", "1/4:3", "1/5:4", "1/0:2"]))
        legs.append([leg_text(rng) for _ in range(sizes.get(bet, rng.randint(1, 6)))])
    lines = batch(calc, "settle", [[b, s, t] + l for b, s, t, l in zip(kinds, stakes, terms, legs)])
    compare_columns(found, lines, kestrane.settle(kinds, stake=stakes, legs=legs, terms=terms),
                    numbers=("lines",))


def check_lay(calc, count, rng, found):
    fields = [[amount_text(rng), odds_text(rng), odds_text(rng), rng.choice(["0", "2", "5", "101", "x"]),
               rng.choice(["qualifying", "snr", "sr", "free"])] for _ in range(count)]
    columns = [list(column) for column in zip(*fields)]
    compare_columns(found, batch(calc, "lay", fields),
                    kestrane.lay(columns[0], columns[1], columns[2], commission=columns[3], kind=columns[4]))


def check_hedge(calc, count, rng, found):
    fields = [[rng.choice(["back", "lay", "both"]), amount_text(rng), odds_text(rng), odds_text(rng),
               rng.choice(["0", "2", "5"]), rng.choice(["bookmaker", "exchange"])] for _ in range(count)]
    columns = [list(column) for column in zip(*fields)]
    compare_columns(found, batch(calc, "hedge", fields),
                    kestrane.hedge(columns[1], columns[2], columns[3], side=columns[0], commission=columns[4],
                                   where=columns[5]))


def check_football(calc, path, found):
    """A real season as football-data publishes it: kestrane.pandas on its
    closing prices, beside kestrane-calc on the same EU prices, every method;
    the frame keeps its own columns. The prices go to kestrane-calc as
    Python writes them ("2.0"): the file's "2", a bare whole number, is US
    odds to kestrane-calc (+2, EU 1.02)."""
    import pandas

    import kestrane.pandas

    prices = ["PSCH", "PSCD", "PSCA"]
    texts = pandas.read_csv(path, float_precision="round_trip")[prices].applymap(repr)
    for method in kestrane.METHODS:
        frame = pandas.read_csv(path, float_precision="round_trip")
        own = frame.columns.tolist()
        kestrane.pandas.add_fair(frame, prices, method=method, odds=True)
        found.check(0, f"{method} columns kept", frame.columns.tolist()[:len(own)], own)
        lines = batch(calc, "fair", [[method] + row for row in texts.values.tolist()])
        found.check(0, f"{method} rows", len(frame), len(lines))
        for r, line in enumerate(lines):
            found.check(r, f"{method} error", frame["fair_error"][r], line.get("error"))
            found.check(r, f"{method} margin", float(frame["fair_margin"][r]), float(line["margin"]))
            for i, name in enumerate(prices):
                if line["probabilities"] is not None:
                    found.check(r, f"{method} {name}", float(frame[f"fair_{name}"][r]), line["probabilities"][i])
                    found.check(r, f"{method} odds {name}", float(frame[f"fair_odds_{name}"][r]),
                                line["fair_odds"][i])


def line_key(line):
    """A line as kestrane-calc names it: 2.5 -> "2.5", 1.0 -> "1", -0.75 -> "-0.75"."""
    return f"{line:g}"


def compare_markets(found, r, ours, theirs):
    """One match's every market beside kestrane-calc's nested object."""
    for name, value in theirs.items():
        if isinstance(value, dict) and set(value) == {"probability", "fair_odds"}:
            for member in ("probability", "fair_odds"):
                found.check(r, f"{name} {member}", ours[name][member], value[member])
    for name, sides in (("totals", ("over", "under")), ("home_totals", ("over", "under")),
                        ("away_totals", ("over", "under")), ("asian", ("home", "away"))):
        for line in ours[name]:
            first = line[sides[0]]
            theirs_line = theirs[name][line_key(first["line"])]
            for side in sides:
                found.check(r, f"{name} {first['line']} {side}", line[side]["fair_odds"], float(theirs_line[side]))
            for outcome in ("won", "half_won", "push", "half_lost", "lost"):
                found.check(r, f"{name} {first['line']} {outcome}", first[outcome], float(theirs_line[outcome]))
    for margin in ours["margins"]:
        side = "draw" if margin["margin"] == 0 else ("home" if margin["margin"] > 0 else "away")
        key = side if side == "draw" else f"{side}_{abs(margin['margin'])}" + ("_or_more" if margin["or_more"] else "")
        for member in ("probability", "fair_odds"):
            found.check(r, f"margin {key} {member}", margin[member], theirs["margins"][key][member])
    found.check(r, "grid", ours["grid"].tolist(), [[float(cell) for cell in row] for row in theirs["scores"]])


def check_markets(calc, count, rng, found):
    goals = [[rng.uniform(0.1, 4.5), rng.uniform(0.1, 4.5), rng.uniform(-0.2, 0.2)] for _ in range(count)]
    for r in range(0, count, 50):
        goals[r][rng.randrange(3)] = rng.choice([0.0, 25.0, 3.0])
    lines = batch(calc, "markets", [[repr(x) for x in match] for match in goals])
    home, away, rho = (list(column) for column in zip(*goals))
    table = kestrane.markets(home, away, rho)
    for r, line in enumerate(lines):
        found.check(r, "error", table["error"][r], line.get("error"))
        if line.get("error") is not None:
            continue
        for name in ("home", "draw", "btts_yes", "odd_total", "away_win_to_nil"):
            found.check(r, f"{name} column", float(table[name][r]), line[name]["probability"])
        if r % 10 == 0:
            compare_markets(found, r, kestrane.markets(*goals[r]), line)


def check_from_odds(calc, count, rng, found):
    records, calls = [], []
    for r in range(count):
        weights = [0.2 + rng.random() for _ in range(3)]
        margin = rng.uniform(0.01, 0.12)
        prices = [f"{max(1.01, sum(weights) / (w * (1 + margin))):.3f}" for w in weights]
        method = rng.choice(kestrane.METHODS)
        total = ["", "", ""]
        if rng.random() < 0.5:
            over = rng.uniform(1.5, 2.6)
            total = ["2.5", f"{over:.2f}", f"{1 / (1.05 - 1 / over):.2f}" if 1.05 - 1 / over > 0 else "3.00"]
        if r % 40 == 0:
            prices[rng.randrange(3)] = rng.choice(["1.0", "0.9"])
        records.append(prices + [method] + total + ["0"])
        calls.append((prices, method, total))
    lines = batch(calc, "from-odds", records)
    members = ("home_goals", "away_goals", "rho", "target_home", "target_draw", "target_away", "target_over",
               "model_home", "model_draw", "model_away", "model_over", "largest_miss", "iterations")
    for method in kestrane.METHODS:
        rows = [r for r, (_, m, _) in enumerate(calls) if m == method]
        with_total = [r for r in rows if calls[r][2][0]]
        for group, has_total in ((with_total, True), ([r for r in rows if not calls[r][2][0]], False)):
            if not group:
                continue
            home, draw, away = ([float(calls[r][0][i]) for r in group] for i in range(3))
            total = (2.5, [float(calls[r][2][1]) for r in group], [float(calls[r][2][2]) for r in group]) \
                if has_total else None
            table = kestrane.from_odds(home, draw, away, method=method, total=total)
            for i, r in enumerate(group):
                line = lines[r]
                found.check(r, f"{method} error", table["error"][i], line.get("error"))
                if line.get("error") is not None:
                    continue
                for name in members:
                    value = float("nan") if line[name] is None else float(line[name])
                    found.check(r, f"{method} {name}", float(table[name][i]), value)


CHECKS = {"fair": check_fair, "convert": check_convert, "formats": check_formats, "stakes": check_stakes,
          "kelly": check_kelly, "settle": check_settle, "lay": check_lay, "hedge": check_hedge,
          "markets": check_markets, "from_odds": check_from_odds}


def main():
    calc, command = sys.argv[1], sys.argv[2]
    found = Mismatches()
    if command == "football":
        count = None
        check_football(calc, sys.argv[3], found)
    else:
        count = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
        CHECKS[command](calc, count, random.Random(f"{SEED} {command}"), found)
    for line in found.found[:20]:
        print(line)
    if found.found:
        print(f"{len(found.found)} figures differ")
        return 1
    print(f"{command}: the module matches kestrane-calc on "
          + (f"{count} seeded records" if count else f"every match of {sys.argv[3]}"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
