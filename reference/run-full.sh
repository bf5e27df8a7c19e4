#!/usr/bin/env bash
# Compares the odds arithmetic with the exact model on a million seeded inputs
# per function (override with CASES=..., SEED=...). Prints the figures per function.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-ref}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTRANE_WITH_GUI=OFF --log-level=WARNING
cmake --build "$build" -j"$(nproc)" --target reference_test >/dev/null
KESTRANE_REFERENCE_CASES="${CASES:-1000000}" KESTRANE_REFERENCE_SEED="${SEED:-20261215}" \
  "$build/reference/reference_test" --gtest_brief=1
