#!/usr/bin/env bash
# Runs every fuzzer (or those named) to a number of executions, one after
# another, and prints each one's executions, time, speed and findings. Inputs
# that add coverage are kept in the build folder's corpus, so later runs go on
# from there.
#   fuzz/run-long.sh [executions per fuzzer, default 10000000] [name ...]
# FUZZ_MAX_SECONDS caps each fuzzer's run (default: no cap). Several can run at
# once, each naming its fuzzers: the build is taken in turn, so the first builds
# and the others find it done. A fuzzer's own flags (a length cap) are those
# its CTest run has, from the file CMake writes beside it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
runs="${1:-10000000}"
shift || true

mkdir -p "$build"
(
  flock 9
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRANE_FUZZ=ON -DKESTRANE_WITH_GUI=OFF -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
  cmake --build "$build" -j"$(nproc)" --target fuzzers >/dev/null
) 9>"$build/run-long.lock"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do
    name="$(basename "$dir")"
    [ -x "$build/fuzz/fuzz_$name" ] && names+=("$name")
  done
fi

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cap=()
[ -n "${FUZZ_MAX_SECONDS:-}" ] && cap=(-max_total_time="$FUZZ_MAX_SECONDS")
status=0
for name in "${names[@]}"; do
  work="$build/fuzz/corpus/$name"
  findings="$build/fuzz/findings"
  mkdir -p "$work" "$findings"
  log="$build/fuzz/$name.log"
  flags=()
  [ -s "$build/fuzz/fuzz_$name.flags" ] && read -ra flags <"$build/fuzz/fuzz_$name.flags"
  start=$SECONDS
  if "$build/fuzz/fuzz_$name" -runs="$runs" "${cap[@]}" "${flags[@]}" -print_final_stats=1 -artifact_prefix="$findings/$name-" \
      "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    result="no finding"
  else
    result="FINDING (see $log and $findings/$name-*)"
    status=1
  fi
  seconds=$((SECONDS - start))
  done_runs="$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  printf '%-18s %12s executions %7s s %9s exec/s  %s\n' "$name" "$done_runs" "$seconds" \
    "$((done_runs / (seconds > 0 ? seconds : 1)))" "$result"
done
exit $status
