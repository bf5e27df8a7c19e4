#!/usr/bin/env bash
# Slips per second of `kestrane-calc batch settle` on generated Yankee slips:
# four legs each, prices in EU, UK and US notation, every result, dead heats,
# Rule 4, each way on half of them, unit stakes from 0.01 to 50.
#   bench/batch-settle.sh [path/to/kestrane-calc] [slips]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/batch-timing.sh"
calc="${1:-$here/../build/cli/kestrane-calc}"
slips="${2:-200000}"

# N Yankee slips, one JSON array a line.
yankee_slips() { awk -v n="$1" -f "$here/gen-yankee-slips.awk"; }

time_batch "$calc" settle "$slips" slips "$slips Yankee slips" yankee_slips "$slips"
