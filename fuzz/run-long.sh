#!/usr/bin/env bash
# Runs every fuzzer (or those named) for a long time, one after another, and
# prints each one's executions and findings. Inputs that add coverage are
# kept in the build folder's corpus, so later runs go on from there.
#   fuzz/run-long.sh [seconds per fuzzer, default 3600] [name ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-3600}"
shift || true

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_FUZZ=ON -DKESTRANE_WITH_GUI=OFF --log-level=WARNING
cmake --build "$build" -j"$(nproc)" --target fuzzers >/dev/null

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do
    name="$(basename "$dir")"
    [ -x "$build/fuzz/fuzz_$name" ] && names+=("$name")
  done
fi

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for name in "${names[@]}"; do
  work="$build/fuzz/corpus/$name"
  findings="$build/fuzz/findings"
  mkdir -p "$work" "$findings"
  log="$build/fuzz/$name.log"
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$name-" \
      "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    result="no finding"
  else
    result="FINDING (see $log and $findings/$name-*)"
    status=1
  fi
  runs="$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  printf '%-18s %12s executions  %s\n' "$name" "$runs" "$result"
done
exit $status
