# The timing of one `kestrane-calc batch` command on generated records, for
# the benchmarks that source this file; each of them keeps only how its
# records are made and what they are called.

# Writes GENERATOR's records (run with ARGS) to a scratch file, times
# `kestrane-calc batch --jobs 1 COMMAND` on them once the page cache holds
# them (one thread, so that the processor time is the work's own;
# bench/batch-jobs.sh times more), checks that each of the COUNT records
# gave a line, and prints HEADLINE with the
# number of error objects, then wall and processor seconds and UNIT per
# processor second. Exits 2 without an executable at CALC, 1 on a short output.
#   time_batch CALC COMMAND COUNT UNIT HEADLINE GENERATOR [ARGS...]
#   time_batch build/cli/kestrane-calc settle 2000 slips "2000 Yankee slips" yankee_slips 2000 ->
#     2000 Yankee slips (0 gave an error object)
#                                        wall s    cpu s  slips/s (cpu)
#     kestrane-calc batch settle          0.031    0.030          66667
time_batch() (
    set -euo pipefail
    calc=$1 command=$2 count=$3 unit=$4 headline=$5
    shift 5
    [ -x "$calc" ] || { echo "no executable at $calc (build the kestrane-calc target first)" >&2; exit 2; }

    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    "$@" > "$work/in.jsonl"

    TIMEFORMAT='%R %U %S'
    timed() { { time "$@" ; } 2>&1 >/dev/null | tail -1; }
    cat "$work/in.jsonl" > /dev/null
    read -r wall user sys < <(timed sh -c '"$0" --separator . batch --jobs 1 "$1" < "$2" > "$3"' \
        "$calc" "$command" "$work/in.jsonl" "$work/out.jsonl" || true)
    out_lines=$(wc -l < "$work/out.jsonl")
    [ "$out_lines" -eq "$count" ] || { echo "expected $count output lines, got $out_lines" >&2; exit 1; }
    errors=$(grep -c '^{"error"' "$work/out.jsonl" || true)
    awk -v n="$count" -v w="$wall" -v c="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" \
        -v e="$errors" -v headline="$headline" -v rate="$unit/s (cpu)" -v m="kestrane-calc batch $command" 'BEGIN {
        printf "%s (%d gave an error object)\n", headline, e;
        printf "%-32s %8s %8s %14s\n", "", "wall s", "cpu s", rate;
        printf "%-32s %8.3f %8.3f %14.0f\n", m, w, c, (c > 0 ? n / c : 0);
    }'
)
