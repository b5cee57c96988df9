/*
 * Makes the text visible before adding the newline, which therefore stays unescaped.
 */
#include "cli/printed_line.h"

#include <ostream>

#include "platform/utf8.h"
#include "text/visible_text.h"

namespace kj::cli {

void PrintLine(std::ostream& stream, std::u16string_view text) {
    stream << ToUtf8(VisibleText(text)) << '\n';
}

}  // namespace kj::cli
