"""Runs the examples in the module's documentation, each with `kestrane`
and `pandas` imported, as a reader would type them."""

import doctest
import sys

import pandas

import kestrane
import kestrane.pandas

failed = 0
for module in (kestrane, kestrane.pandas):
    outcome = doctest.testmod(module, extraglobs={"kestrane": kestrane, "pandas": pandas})
    print(f"{module.__name__}: {outcome.attempted} examples, {outcome.failed} failed")
    failed += outcome.failed
sys.exit(1 if failed else 0)
