#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root and checks that the installed
# program finds its help file and that kestrane-calc runs.
#   check_package.sh CPACK BUILD_DIR HELP_PROBE SCRATCH_DIR APP_ID
set -euo pipefail
cpack=$1 build=$2 probe=$3 scratch=$4 app_id=$5

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$scratch"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $scratch/deb"
deb=${debs[0]}
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

root=$scratch/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

# The program, its help file and bin/kestrane's link.
[ -L "$usr/bin/kestrane" ] || fail "usr/bin/kestrane is not a link"
program=$(readlink -f "$usr/bin/kestrane")
[ "$program" = "$(readlink -f "$usr/lib/kestrane/kestrane")" ] || fail "usr/bin/kestrane links to $program"
[ -x "$program" ] || fail "$program is not executable"
help=$usr/lib/kestrane/help.chm
[ "$(head -c 4 "$help")" = "ITSF" ] || fail "$help is not a compiled help file"

# The system's libraries are found the system's way: a library search path in
# a binary (an $ORIGIN, or an empty entry meaning the current directory) would
# let a folder the user starts it from supply its Qt.
for binary in "$program" "$usr/bin/kestrane-calc"; do
  if readelf -d "$binary" | grep -E -q '\((RUNPATH|RPATH)\)'; then
    fail "$binary has a library search path: $(readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)')"
  fi
done

# Help Topics, run from the installed folder through a link as bin/kestrane is.
cp "$probe" "$usr/lib/kestrane/help-probe"
ln -s ../lib/kestrane/help-probe "$usr/bin/help-probe"
opened=$(QT_QPA_PLATFORM=offscreen "$usr/bin/help-probe")
[ "$opened" = "$(readlink -f "$help")" ] || fail "Help Topics opens '$opened', not $help"
echo "Help Topics opens $opened"

# What the desktop and man need to find the program.
for file in share/applications/@ID@.desktop share/metainfo/@ID@.metainfo.xml \
            share/icons/hicolor/scalable/apps/@ID@.svg \
            share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/@ID@.png \
            share/man/man1/kestrane.1.gz share/man/man1/kestrane-calc.1.gz \
            share/doc/kestrane/copyright share/doc/kestrane/changelog.gz \
            share/doc/kestrane/kestrane-calc.md share/doc/kestrane/kestrane-calc.html \
            share/doc/kestrane/schemas/fair.schema.json \
            share/bash-completion/completions/kestrane-calc share/zsh/vendor-completions/_kestrane-calc \
            share/fish/vendor_completions.d/kestrane-calc.fish; do
  file=${file//@ID@/$app_id}
  [ -s "$usr/$file" ] || fail "the package lacks usr/$file"
done

# The manual pages read in a terminal of 80 columns without a troff warning.
for page in kestrane kestrane-calc; do
  warnings=$(MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >"$scratch/$page.txt")
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
  width=$(LC_ALL=C.UTF-8 wc -L <"$scratch/$page.txt")
  [ "$width" -le 80 ] || fail "man $page is $width columns wide"
done
# Names of environment variables keep their underscores (Markdown would take them for emphasis).
grep -q 'QT_QPA_PLATFORM' "$scratch/kestrane.txt" || fail "man kestrane lost the underscores of QT_QPA_PLATFORM"
grep -q 'LC_NUMERIC' "$scratch/kestrane-calc.txt" || fail "man kestrane-calc lost the underscore of LC_NUMERIC"
echo "the manual pages fit 80 columns without warnings"

# The launcher is tied to the windows by their WM_CLASS instance, the
# executable's name; the metainfo names no made-up screenshot address.
grep -qx 'StartupWMClass=kestrane' "$usr/share/applications/$app_id.desktop" \
  || fail "the launcher has no StartupWMClass=kestrane"
! grep -q '<screenshot' "$usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo lists screenshots"

# Debian's hardening: relocations read-only after start and resolved at once,
# stack protectors and checked string functions. (grep reads all of readelf's
# output: with -q it would stop early and pipefail take readelf's broken pipe.)
for binary in "$program" "$usr/bin/kestrane-calc"; do
  readelf -lW "$binary" | grep GNU_RELRO >/dev/null || fail "$binary lacks -z relro"
  readelf -dW "$binary" | grep -E 'BIND_NOW|FLAGS.*\bNOW\b' >/dev/null || fail "$binary lacks -z now"
  symbols=$(readelf -sW --dyn-syms "$binary")
  [[ $symbols == *__stack_chk_fail* ]] || fail "$binary has no stack protector"
  [[ $symbols == *_chk@* ]] || fail "$binary uses no checked functions"
done
echo "the binaries are hardened"

# kestrane-calc from the package.
out=$("$usr/bin/kestrane-calc" convert 4/6)
[ "$out" = $'EU Odds = 1.67\nUK Odds = 2/3\nUS Odds = -150' ] || fail "kestrane-calc convert 4/6 printed: $out"
echo "kestrane-calc runs"

# Depends from the libraries the binaries link, and the help viewer recommended.
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libqt6widgets6 libstdc++6 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Recommends)" = xchm ] || fail "Recommends is not xchm"
