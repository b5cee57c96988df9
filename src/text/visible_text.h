#pragma once

// Text from files and folder names made safe to show: on a terminal, in a
// spreadsheet's cell, on a page.

#include <string>
#include <string_view>

namespace kj {

// What becomes of TAB, CR and LF: a terminal line must not break, while a
// spreadsheet cell or a page keeps them as the white space they are.
enum class LineBreaks { Shown, Kept };

// The text with every control character shown instead of obeyed, so that a
// title or a folder name can neither move the cursor, recolour or clear the
// screen, nor break a line in two: C0 controls and DEL in caret form ("^["
// for ESC, "^@" for NUL, "^J" for a line feed, "^?" for DEL), the C1
// controls, which have no caret form, as U+FFFD.
std::u16string VisibleText(std::u16string_view text, LineBreaks breaks = LineBreaks::Shown);

}  // namespace kj
