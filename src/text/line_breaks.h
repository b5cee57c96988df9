#pragma once

// Japanese text broken into lines between its words. A message box breaks
// a line wherever the next letter no longer fits, which in Japanese is
// between any two letters ("見つかりませ" / "ん。"); a text broken here into
// lines that fit is shown with the lines as they are.

#include <functional>
#include <string>
#include <string_view>

namespace kj {

// The width of a text as the caller draws it, in the caller's units.
using TextWidth = std::function<int(std::u16string_view)>;

// The text with line ends ("\n") put where a line would grow wider than
// `width`, each between two words: after a blank, a clause's end ("、",
// "。") or a path's separator, before an opening bracket, after a closing
// one that no particle follows, and after a particle or other kana that a
// word of kanji, katakana or Latin letters follows ("ファイルが" /
// "見つかりません。"). A word wider than a line alone is cut where it must
// be, never before a closing mark or a small kana. Line ends already in the
// text stay; blanks at a line end put here are dropped.
std::u16string BreakBetweenWords(std::u16string_view text, int width, const TextWidth& measure);

// The columns a terminal gives the text: two for a wide letter (kanji,
// kana, full-width forms), one for any other, half-width katakana included.
int TerminalColumns(std::u16string_view text);

}  // namespace kj
