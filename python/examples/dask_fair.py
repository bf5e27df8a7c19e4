"""Fair probabilities for a set of books larger than one process should hold:
a folder of CSV files (one partition each, columns as football-data's, PSCH,
PSCD and PSCA being the closing prices of home, draw and away) worked on a
Dask cluster of several worker processes, each partition by one call of the
kestrane module.

    PYTHONPATH=build/python /usr/bin/python3 python/examples/dask_fair.py FOLDER [BOOKS] [PARTS]

makes FOLDER/part-NNN.csv (BOOKS seeded books in PARTS files) unless it
holds CSV files already, starts a local cluster of four worker processes on
127.0.0.1 and writes FOLDER/fair/part-NNN.csv with the fair probabilities
beside each match's prices. On a real cluster, `Client("scheduler:8786")`
takes the place of the LocalCluster, and the folder is one every worker reads.
"""

import glob
import os
import sys

import numpy

import kestrane.pandas

PRICES = ["PSCH", "PSCD", "PSCA"]


def write_books(folder, books, parts, seed=20270104):
    """BOOKS seeded three-way books in PARTS CSV files, prices with three
    decimals and margins from about 2 % to 12 %: the files' names, in order.
    The text is put together in numpy, a few seconds for ten million books."""
    os.makedirs(folder, exist_ok=True)
    rng = numpy.random.default_rng(seed)
    names = []
    for part, rows in enumerate(numpy.array_split(numpy.arange(books), parts)):
        weights = 0.2 + rng.random((len(rows), 3))
        margin = 0.02 + 0.1 * rng.random((len(rows), 1))
        prices = numpy.maximum(1.01, weights.sum(1, keepdims=True) / (weights * (1 + margin)))
        names.append(os.path.join(folder, f"part-{part:03d}.csv"))
        with open(names[-1], "wb") as out:
            out.write((",".join(["Match"] + PRICES) + "\n").encode())
            out.write(_csv_text(rows, numpy.round(prices * 1000).astype(numpy.int64)))
    return names


def _csv_text(rows, thousandths):
    """Each row as "match,ddd.ddd,ddd.ddd,ddd.ddd\\n" (the match number in ten digits)."""
    def digits(values, count):
        places = 10 ** numpy.arange(count - 1, -1, -1, dtype=numpy.int64)
        return (values[:, None] // places % 10 + ord("0")).astype(numpy.uint8)

    comma = numpy.full((len(rows), 1), ord(","), dtype=numpy.uint8)
    point = numpy.full((len(rows), 1), ord("."), dtype=numpy.uint8)
    pieces = [digits(rows, 10)]
    for j in range(thousandths.shape[1]):
        pieces += [comma, digits(thousandths[:, j] // 1000, 3), point, digits(thousandths[:, j] % 1000, 3)]
    pieces.append(numpy.full((len(rows), 1), ord("\n"), dtype=numpy.uint8))
    return numpy.hstack(pieces).tobytes()


def local_cluster(workers=4):
    """A cluster of `workers` processes of one thread each, on this machine's loopback address only."""
    from distributed import Client, LocalCluster

    cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                           dashboard_address=None)
    return cluster, Client(cluster)


def fair_frame(files, method="shin"):
    """The books of `files` as one Dask frame, a partition a file, with their fair probabilities."""
    import dask.dataframe

    books = dask.dataframe.read_csv(files, blocksize=None, dtype={name: "float64" for name in PRICES})
    meta = kestrane.pandas.with_fair(books._meta, PRICES, method=method)
    return books.map_partitions(kestrane.pandas.with_fair, PRICES, method=method, meta=meta)


def main():
    folder = sys.argv[1]
    books = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    parts = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    files = sorted(glob.glob(os.path.join(folder, "*.csv"))) or write_books(folder, books, parts)
    cluster, client = local_cluster()
    try:
        fair_frame(files).to_csv(os.path.join(folder, "fair", "part-*.csv"), index=False)
    finally:
        client.close()
        cluster.close()
    print(f"wrote {os.path.join(folder, 'fair')}")


if __name__ == "__main__":
    main()
