#!/usr/bin/env bash
# kalvor-judge-cli.exe on a Japanese Windows (Wine's locale set to Japanese):
# what it writes to a file or a pipe is text in the system's code page, 932,
# its lines ending in CR LF, as Windows' own programs write it; --utf8 keeps
# the UTF-8 bytes and line ends; the CSV of show --csv stays UTF-8 with its
# byte-order mark, as the file -o writes.
#   code_page_test.sh EMULATOR CLI SOURCE_DIR
set -euo pipefail
emulator=$1
cli=$2
source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# Wine takes its code pages from the locale's name; the locale need not be installed.
cli_in_japanese() { env LC_ALL=ja_JP.UTF-8 "$emulator" "$cli" "$@"; }
cd "$work"

cli_in_japanese convert missing out.dat 2>"$work/system.txt" && fail "convert succeeded"
cli_in_japanese --utf8 convert missing out.dat 2>"$work/utf8.txt" && fail "convert succeeded"
grep -q $'\xe5\xa4\x89\xe6\x8f\x9b' "$work/utf8.txt" || fail "--utf8 wrote no UTF-8: $(od -c "$work/utf8.txt")"
grep -q $'\r' "$work/utf8.txt" && fail "--utf8 wrote a CR"
iconv -f UTF-8 -t CP932 "$work/utf8.txt" | sed 's/$/\r/' >"$work/expected.txt"
cmp "$work/system.txt" "$work/expected.txt" || fail "the message is not in code page 932 with CR LF"

cli_in_japanese --help >"$work/help.txt"
cli_in_japanese /? >"$work/question.txt"
cmp "$work/help.txt" "$work/question.txt" || fail "/? differs from --help"
iconv -f CP932 -t UTF-8 "$work/help.txt" | grep -q '使い方' || fail "the help is not in code page 932"

cli_in_japanese show --csv "Z:$source_dir/examples/sample-site.expected.dat" >"$work/out.csv"
cmp "$work/out.csv" "$source_dir/examples/sample-site.expected.csv" || fail "the CSV changed"
echo "Code page 932 in a file, UTF-8 with --utf8 and in CSV."
