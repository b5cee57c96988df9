#!/usr/bin/env bash
# The manual pages, English and Japanese, as the build made them: they name
# the options and commands that --help names, neither more nor fewer; their
# heading names the release and the date of its changelog entry; the
# Japanese ones put no blank into a sentence where its source line breaks;
# the window's page names the options its --help names, and the window
# answers --version as the command line does.
#   man_page_test.sh SOURCE_DIR PAGES_DIR CLI [WINDOW]
set -euo pipefail
source_dir=$1
pages=$2
cli=$3
window=${4:-}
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
  file=$pages/${language}kalvor-judge-cli.1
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
    file=$pages/${language}kalvor-judge.1
    [ "$language" = ja/ ] && name=オプション || name=OPTIONS
    page_options=$(page "$file" | section "$name" | options)
    [ "$page_options" = "$window_options" ] ||
      fail "$file: options $(echo $page_options) differ from the window's --help's $(echo $window_options)"
  done
fi
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
for file in "$pages"/*.1 "$pages"/ja/*.1; do
  heading=$(head -n 1 "$file")
  [[ $heading == ".TH "*" 1 \"$date\" \"kalvor-judge $version\" "* ]] ||
    fail "$file: its heading does not name $date and kalvor-judge $version: $heading"
done

# A line break in the source reads as a blank: a text line goes on from a line
# before it without one only where both sides are other than Japanese, and
# never next to Japanese punctuation (a blank before 「、」 after a macro's word).
for file in "$pages"/ja/*.1; do
  stray=$(LC_ALL=C awk '
    function japanese(c) { return c ~ /^[\343-\357]/ }  # UTF-8 of U+3000 to U+FFFF
    function punctuation(c) { return c == "、" || c == "。" || c == "）" || c == "」" || c == "（" || c == "「" }
    /^\.\\"/ { next }
    /^\.(nf|EX)/ { nofill = 1 }
    /^\.(fi|EE)/ { nofill = 0 }
    {
      is_text = $0 !~ /^[.\047]/
      line = $0
      sub(/\\:$/, "", line)
      first = substr($0, 1, 3)
      last = substr(line, length(line) - 2)
      if (is_text && !nofill && NR > 1 &&
          ((before_text && (japanese(before_last) || japanese(first))) ||
           punctuation(before_last) || punctuation(first)))
        print FILENAME ":" NR ": " $0
      before_text = is_text
      before_last = last
    }' "$file")
  [ -z "$stray" ] || fail "blanks where a Japanese sentence breaks between lines:"$'\n'"$stray"
done
echo "The manual pages name what --help names, the release and its date, without stray blanks."
