#!/usr/bin/env bash
# Runs display_test.py against the built program on a virtual X display with
# its own D-Bus session, where the accessibility bus starts on demand and Orca
# runs beside the program.
#   run_display_test.sh build/shell/kestrane
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
# When Orca turns accessibility on, the accessibility bus' launcher records it
# in GSettings: kept in memory, it never reaches the user's own settings.
export GSETTINGS_BACKEND=memory
# Under the address sanitizer, Qt's own leak of key events it still held for
# Orca when the program quit is not the program's (qt-held-key-copies.supp).
export LSAN_OPTIONS="suppressions=$here/qt-held-key-copies.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Debian's python3, which has pyatspi, even where another python3 comes first in PATH.
python=/usr/bin/python3
# A runtime folder of its own, where the accessibility bus makes its socket:
# display tests side by side, or beside a desktop, never share one.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
timeout 170 dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$python" "$here/display_test.py" "$program"
