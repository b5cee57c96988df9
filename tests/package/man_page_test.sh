#!/usr/bin/env bash
# The manual pages, English and Japanese, name the options and commands that
# --help names, neither more nor fewer, for the command line and for the
# window, whose --version is the command line's.
#   man_page_test.sh SOURCE_DIR CLI [WINDOW]
set -euo pipefail
source_dir=$1
cli=$2
window=${3:-}
fail() { echo "FAILED: $*" >&2; exit 1; }
# Options as words of their own: "-j", "--csv", "/?", not the "-all" of "convert-all".
options() { grep -oP '(?<![\w-])(--?[a-z][a-z0-9-]*|/\?)' | sort -u; }
# A manual page's source with roff's escaped hyphens made plain.
page() { sed 's/\\-/-/g' "$1"; }
# The lines of a page's section, from its .SH heading to the next.
section() { awk -v name="$1" '/^\.SH/ { on = index($0, name) > 0; next } on'; }

help=$("$cli" --help; for command in convert convert-all show; do "$cli" "$command" --help; done)
help_options=$(options <<<"$help")
help_commands=$(sed -n '/^コマンド:/,/^$/p' <<<"$help" | grep -oP '^  \K[a-z-]+' | sort -u)
[ -n "$help_options" ] && [ -n "$help_commands" ] || fail "no options or commands in --help"

for language in "" ja/; do
  file=$source_dir/data/man/${language}kalvor-judge-cli.1
  [ "$language" = ja/ ] && names=(オプション コマンド) || names=(OPTIONS COMMANDS)
  page_options=$(page "$file" | section "${names[0]}" | options)
  [ "$page_options" = "$help_options" ] ||
    fail "$file: options $(echo $page_options) differ from --help's $(echo $help_options)"
  page_commands=$(page "$file" | section "${names[1]}" | grep -oP '^\.B \K[a-z-]+' | sort -u)
  [ "$page_commands" = "$help_commands" ] ||
    fail "$file: commands $(echo $page_commands) differ from --help's $(echo $help_commands)"
done

if [ -n "$window" ]; then
  [ "$("$window" --version)" = "$("$cli" --version | sed 's/-cli//')" ] ||
    fail "the window's --version differs from the command line's"
  window_options=$("$window" --help | sed -n '/^オプション:/,/^$/p' | options)
  [ -n "$window_options" ] || fail "no options in the window's --help"
  for language in "" ja/; do
    file=$source_dir/data/man/${language}kalvor-judge.1
    [ "$language" = ja/ ] && name=オプション || name=OPTIONS
    page_options=$(page "$file" | section "$name" | options)
    [ "$page_options" = "$window_options" ] ||
      fail "$file: options $(echo $page_options) differ from the window's --help's $(echo $window_options)"
  done
fi
echo "The manual pages name what --help names."
