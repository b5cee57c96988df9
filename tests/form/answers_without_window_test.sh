#!/usr/bin/env bash
# The window program answers --version, --help, -h and /? on its command line
# and ends without a window; on Linux it needs no display for them. On
# Windows (under the emulator, set up as a Japanese system) a file or a pipe
# gets the answer in the system's code page, each line ending in CR LF.
#   answers_without_window_test.sh WINDOW CLI [EMULATOR]
set -euo pipefail
window=$1
cli=$2
emulator=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# No display at all: an answer that opened a window would fail or hang here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 $emulator "$@"; }

run "$window" --version >"$work/version" || fail "--version ended with $?"
run "$window" --help >"$work/help" || fail "--help ended with $?"
for word in -h /?; do
  run "$window" "$word" | cat >"$work/piped" || fail "$word ended with $?"
  cmp "$work/help" "$work/piped" || fail "$word answers otherwise than --help"
done
run "$cli" --version >"$work/cli-version"

if [ -n "$emulator" ]; then
  for file in version help; do
    lines=$(grep -c '' "$work/$file")
    ended=$(grep -c $'\r$' "$work/$file" || true)
    [ "$lines" = "$ended" ] || fail "$file: $ended of $lines lines end in CR LF: $(od -c "$work/$file" | head)"
    iconv -f CP932 -t UTF-8 "$work/$file" | tr -d '\r' >"$work/$file.utf8" ||
      fail "$file is not in code page 932"
  done
  tr -d '\r' <"$work/cli-version" >"$work/cli-version.utf8"
else
  for file in version help cli-version; do cp "$work/$file" "$work/$file.utf8"; done
fi
[ "$(cat "$work/version.utf8")" = "$(sed 's/-cli//' "$work/cli-version.utf8")" ] ||
  fail "--version says $(cat "$work/version.utf8")"
grep -q '^使い方:' "$work/help.utf8" || fail "--help: $(head -3 "$work/help.utf8")"
grep -q 'kalvor-judge-cli' "$work/help.utf8" || fail "--help does not point to kalvor-judge-cli"
echo "The window program answered without a window."
