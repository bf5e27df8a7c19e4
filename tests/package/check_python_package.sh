#!/usr/bin/env bash
# Builds python3-kestrane, runs lintian on it, unpacks it into a scratch root
# and imports the module from there with Debian's interpreter; the program's
# package must not carry the module too.
#   check_python_package.sh CPACK BUILD_DIR SCRATCH_DIR LINTIAN PYTHON PROGRAM_DEB_DIR
set -euo pipefail
cpack=$1 build=$2 scratch=$3 lintian=$4 python=$5 program_debs=$6

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" -G DEB --config "$build/CPackConfig-python3.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack could not build python3-kestrane"; }
debs=("$scratch"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $scratch/deb"
deb=${debs[0]}
[ "$(dpkg-deb --field "$deb" Package)" = python3-kestrane ] || fail "the package is not python3-kestrane"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for dependency in "python3 (>= 3." "python3 (<< 3." python3-numpy libgmp10; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency"
done

# Warnings fail it as errors do, and so does any hardening tag.
out=$("$lintian" --fail-on error,warning --display-info "$deb" 2>&1) || { echo "$out"; fail "lintian"; }
echo "$out"
! echo "$out" | grep -q hardening- || fail "lintian reports missing hardening"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
site=$root/usr/lib/python3/dist-packages
for file in kestrane/__init__.py kestrane/pandas.py; do
  [ -s "$site/$file" ] || fail "the package lacks usr/lib/python3/dist-packages/$file"
done
[ -s "$root/usr/share/doc/python3-kestrane/copyright" ] || fail "the package lacks its copyright file"

# The installed module, not the build folder's, answers.
PYTHONPATH=$site "$python" - "$site" <<'PY' || fail "the packaged module does not import or answer"
import os, sys
import kestrane, kestrane.pandas
assert os.path.realpath(kestrane.__file__).startswith(os.path.realpath(sys.argv[1])), kestrane.__file__
book = kestrane.fair([[4.20, 3.70, 1.95]], method="shin")
assert book.probabilities[0].tolist() == [0.23157195890888915, 0.26357449628316393, 0.5048535448079469]
assert kestrane.settle("trixie", stake=10, legs=["5/1 won"] * 3)["returns"] == "3240"
print("the packaged module imports from", os.path.dirname(kestrane.__file__))
PY

for program_deb in "$program_debs"/*.deb; do
  ! dpkg-deb -c "$program_deb" | grep -q dist-packages || fail "$program_deb carries the Python module too"
done
