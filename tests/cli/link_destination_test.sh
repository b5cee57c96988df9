#!/usr/bin/env bash
# kalvor-judge-cli.exe writing through a symbolic link, as Wine shows one of
# the host's to a Windows program: the link stays, the file it leads to is
# replaced, nothing else is left in the folder.
#   link_destination_test.sh EMULATOR CLI SOURCE_DIR
set -euo pipefail
emulator=$1
cli=$2
source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# Not a judgement file: --force replaces it.
echo 'older' >"$work/real.dat"
ln -s real.dat "$work/link.dat"
"$emulator" "$cli" convert --force "Z:$source_dir/examples/sample-site" "Z:$work/link.dat" >/dev/null
[ -L "$work/link.dat" ] || fail "the link was replaced by a file"
[ "$(readlink "$work/link.dat")" = real.dat ] || fail "the link leads elsewhere"
cmp "$work/real.dat" "$source_dir/examples/sample-site.expected.dat" || fail "the file the link leads to was not replaced"
[ "$(ls -A "$work" | wc -l)" = 2 ] || fail "left in the folder: $(ls -A "$work")"
echo "The link stayed; the file it leads to was replaced."
