#pragma once

// Text from files and folder names made safe to print on a terminal.

#include <string>
#include <string_view>

namespace kj::cli {

// The text with every control character shown instead of obeyed, so that a
// title or a folder name can neither move the cursor, recolour or clear the
// screen, nor break a line in two: C0 controls and DEL in caret form ("^["
// for ESC, "^@" for NUL, "^J" for a line feed, "^?" for DEL), the C1
// controls, which have no caret form, as U+FFFD.
std::u16string VisibleText(std::u16string_view text);

}  // namespace kj::cli
