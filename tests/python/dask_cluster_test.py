"""Ten million books on a local Dask cluster of four worker processes: the
fair probabilities that come back, partition by partition, are to the bit
those of one process working the same files with the module.
    dask_cluster_test.py EXAMPLES_FOLDER [BOOKS] [PARTS]
"""

import sys
import tempfile
import time

import numpy
import pandas

sys.path.insert(0, sys.argv[1])
import dask_fair  # noqa: E402  (the example under test)

import kestrane.pandas  # noqa: E402

BOOKS = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000
PARTS = int(sys.argv[3]) if len(sys.argv) > 3 else 20
RESULTS = ["fair_PSCH", "fair_PSCD", "fair_PSCA", "fair_margin", "fair_parameter"]


def main():
    with tempfile.TemporaryDirectory() as folder:
        started = time.monotonic()
        files = dask_fair.write_books(folder, BOOKS, PARTS)
        print(f"wrote {BOOKS} books in {PARTS} files: {time.monotonic() - started:.1f} s", flush=True)

        started = time.monotonic()
        cluster, client = dask_fair.local_cluster(workers=4)
        try:
            workers = client.scheduler_info()["workers"]
            assert len(workers) == 4 and all(address.startswith("tcp://127.0.0.1:") for address in workers), workers
            clustered = dask_fair.fair_frame(files).compute()
        finally:
            client.close()
            cluster.close()
        print(f"the cluster's frame: {time.monotonic() - started:.1f} s", flush=True)

        started = time.monotonic()
        alone = pandas.concat([kestrane.pandas.with_fair(pandas.read_csv(name), dask_fair.PRICES, method="shin")
                               for name in files], ignore_index=True)
        print(f"one process: {time.monotonic() - started:.1f} s", flush=True)

    assert len(clustered) == len(alone) == BOOKS, (len(clustered), len(alone))
    assert clustered["Match"].tolist() == list(range(BOOKS)), "the rows are not in their files' order"
    for name in dask_fair.PRICES + RESULTS:
        ours, theirs = clustered[name].to_numpy(), alone[name].to_numpy()
        assert numpy.array_equal(ours.view(numpy.int64), theirs.view(numpy.int64)), f"{name} differs"
    assert clustered["fair_error"].isna().all() and alone["fair_error"].isna().all()
    print(f"the cluster's fair probabilities equal one process's on {BOOKS} books")


if __name__ == "__main__":
    main()
