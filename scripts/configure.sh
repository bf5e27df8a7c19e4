#!/usr/bin/env bash
# Configures a build folder of this source tree:
#   scripts/configure.sh FOLDER [CMAKE OPTIONS...]
# A new folder gets Ninja, which compiles one target's files while another
# target links; a folder made earlier keeps the generator it has.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
generator=()
[ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
exec cmake -S . -B "$dir" "${generator[@]}" --log-level=WARNING "$@"
