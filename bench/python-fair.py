"""Books per second of processor time of the Python module's kestrane.fair
on one table of generated books (BOOKS of them, a million unless set, of 3
and of 12 outcomes), every method, the least of RUNS calls (3 unless set),
beside R's `implied` package on the same books when IMPLIED_R_SRC names a
folder holding its R sources (bench/fair-r.R times only its
implied_probabilities() calls). R takes R_BOOKS of them (all unless set) for
a closed form, R_ROOT_BOOKS (100,000) for a method that finds a root and
R_JSD_BOOKS (2,000) for jsd, which takes R a second for about 500.
Ours is timed on one thread (processor time), and on THREADS threads (all
processors unless set; wall time, the least of RUNS) beside it; R has one.
    PYTHONPATH=build/python [BOOKS=n] [THREADS=n] [IMPLIED_R_SRC=folder] /usr/bin/python3 bench/python-fair.py [method...]

The books are those of bench/batch-fair.sh (margins from about -5 % to +40 %,
EU prices from 1.01 up with three decimals), less those whose inverse prices
sum below 1, which R refuses: both sides work the same books.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy

import kestrane

HERE = os.path.dirname(os.path.abspath(__file__))
CLOSED = ("basic", "additive", "wpo", "bb", "goto")


def books(count, outcomes, seed):
    """count books of `outcomes` prices each, seeded, every one with a margin of 0 or more."""
    rng = numpy.random.default_rng(seed)
    made = numpy.empty((0, outcomes))
    while len(made) < count:
        weights = 0.2 + rng.random((count, outcomes))
        margin = -0.05 + rng.random((count, 1)) * 0.45
        prices = numpy.maximum(1.01, numpy.round(weights.sum(1, keepdims=True) / (weights * (1 + margin)), 3))
        made = numpy.concatenate([made, prices[(1 / prices).sum(1) >= 1]])
    return made[:count]


def ours(prices, method, runs, threads=1):
    """The least seconds of `runs` calls on the whole table: processor time
    on one thread, wall time on more."""
    clock = time.process_time if threads == 1 else time.perf_counter
    best = None
    for _ in range(runs):
        started = clock()
        kestrane.fair(prices, method=method, threads=threads)
        spent = clock() - started
        best = spent if best is None else min(best, spent)
    return best


def r_rate(source, lines_file, method, most):
    """R's books per second on the first `most` books, or None where it has no such method."""
    done = subprocess.run(["Rscript", os.path.join(HERE, "fair-r.R"), source, lines_file, method, str(most)],
                          capture_output=True, text=True, check=True)
    fields = done.stdout.split()
    return None if fields[0] == "none" else (int(float(fields[0])), float(fields[3]))


def main():
    count = int(os.environ.get("BOOKS", 1_000_000))
    runs = int(os.environ.get("RUNS", 3))
    threads = int(os.environ.get("THREADS", os.cpu_count()))
    methods = sys.argv[1:] or list(kestrane.METHODS)
    source = os.environ.get("IMPLIED_R_SRC")
    if source and not (shutil.which("Rscript") and os.path.isfile(os.path.join(source, "implied_probabilities.R"))):
        print("R column left out: no Rscript, or IMPLIED_R_SRC holds no implied_probabilities.R")
        source = None
    most = {"closed": int(os.environ.get("R_BOOKS", count)), "root": int(os.environ.get("R_ROOT_BOOKS", 100_000)),
            "jsd": int(os.environ.get("R_JSD_BOOKS", 2_000))}
    print(f"kestrane.fair on {count} books, the least processor time of {runs} calls; R on the first books as noted")
    print(f"{'outcomes':>8} {'method':>8} {'ours, books/s':>14} {'R books':>8} {'R books/s':>10} {'ours/R':>7}"
          f" {f'{threads} threads':>12} {'/R':>5}")
    with tempfile.TemporaryDirectory() as work:
        for outcomes in (3, 12):
            prices = books(count, outcomes, 20270104 + outcomes)
            lines_file = os.path.join(work, f"books{outcomes}.jsonl")
            if source:
                with open(lines_file, "w") as out:
                    for row in prices:
                        out.write('["m",' + ",".join(f'"{p:.3f}"' for p in row) + "]\n")
            for method in methods:
                rate = count / ours(prices, method, runs)
                wide = count / ours(prices, method, runs, threads)
                r = None
                if source:
                    kind = "closed" if method in CLOSED else "jsd" if method == "jsd" else "root"
                    r = r_rate(source, lines_file, method, min(count, most[kind]))
                r_books, r_books_s = r if r else ("-", None)
                ratio = f"{rate / r_books_s:.0f}" if r_books_s else "-"
                wide_ratio = f"{wide / r_books_s:.0f}" if r_books_s else "-"
                print(f"{outcomes:>8} {method:>8} {rate:>14,.0f} {r_books:>8} "
                      f"{(f'{r_books_s:,.0f}' if r_books_s else '-'):>10} {ratio:>7} {wide:>12,.0f} {wide_ratio:>5}",
                      flush=True)


if __name__ == "__main__":
    main()
