#!/usr/bin/env bash
# The window's accessibility tree as a screen reader reads it (AT-SPI), on a
# display of its own with a session bus of its own; run as
#   xvfb-run -a dbus-run-session -- accessibility_test.sh WINDOW PYTHON CHECKER
set -euo pipefail
window=$1
python=$2
checker=$3
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/start/site" "$work/config"
: >"$work/start/a_file.dat"
# Qt speaks to the accessibility bus whether or not a reader asked for it.
(cd "$work/start" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" \
  "$window") 2>/dev/null &
pid=$!
"$python" "$checker" "$(basename "$window")" site a_file.dat
