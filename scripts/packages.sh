#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkgconf
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libcsv-dev
  libgmp-dev libmpfr-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth fonts-liberation2
  locales
  # help.chm (chmcmd), the icons, the manual pages, the .deb and its checks
  fp-utils librsvg2-bin lowdown dpkg-dev file
  desktop-file-utils appstream lintian
  # the display test (real key events, controls found through the accessibility bus,
  # and Orca, the screen reader, whose debug log says what it speaks)
  xdotool python3-pyatspi dbus at-spi2-core orca
  # scripts/screenshots.sh: window captures, the help viewer, and qt6ct for
  # the dark palette (its platform theme and colour schemes)
  imagemagick xchm qt6ct
  # the window tests' clipping check under a second desktop style
  adwaita-qt6
  # the bet ledger (SQLite, its charts, whose CMake files need Qt's OpenGL ones) and the match model's fits
  libsqlite3-dev sqlite3 qt6-charts-dev libqt6opengl6-dev libeigen3-dev
  # the fits' and the margin methods' independent checks
  r-base-core
  # the Python module, its array and frame helpers, and the cluster example
  python3-dev python3-pybind11 python3-numpy python3-pandas python3-dask python3-distributed
  python3-jsonschema parallel
  # the shell completions' checks
  bash-completion zsh fish
)

# A comma-separator locale, so the separator tests run everywhere.
ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  [ -f /etc/locale.gen ] || return 0
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
ensure_locale
