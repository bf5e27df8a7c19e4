#!/usr/bin/env bash
# Slips per second of `kestrane-calc batch settle` on generated slips of one
# bet type (Yankee unless named): prices in EU, UK and US notation, every
# result, dead heats, Rule 4, each way on half of them, unit stakes from 0.01
# to 50. A type that takes a range of legs (singles, doubles, ..., acca) gets
# eight legs, the most the Bet Settler's window holds.
#   bench/batch-settle.sh [path/to/kestrane-calc] [slips] [bet type]
#   bench/batch-settle.sh build/cli/kestrane-calc 200000 goliath
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/batch-timing.sh"
calc="${1:-$here/../build/cli/kestrane-calc}"
slips="${2:-200000}"
bet="${3:-yankee}"

# The legs a full cover takes; eight for the others.
legs_of() {
    case "$1" in
        trixie|patent) echo 3 ;;
        yankee|lucky15) echo 4 ;;
        canadian|superyankee|lucky31) echo 5 ;;
        heinz|lucky63) echo 6 ;;
        superheinz) echo 7 ;;
        *) echo 8 ;;
    esac
}

# N slips of BET on LEGS legs, one JSON array a line.
slips_of() { awk -v n="$1" -v bet="$2" -v legs="$3" -f "$here/gen-slips.awk"; }

legs="$(legs_of "$bet")"
time_batch "$calc" settle "$slips" slips "$slips $bet slips of $legs legs" slips_of "$slips" "$bet" "$legs"
