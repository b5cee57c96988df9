/*
 * Copies the text one UTF-16 unit at a time, replacing control characters unless they are line
 * breaks to keep.
 */
#include "text/visible_text.h"

namespace kj {

std::u16string VisibleText(std::u16string_view text, LineBreaks breaks) {
    std::u16string visible;
    visible.reserve(text.size());
    for (const char16_t c : text) {
        const bool line_break = c == u'\t' || c == u'\r' || c == u'\n';
        if (line_break && breaks == LineBreaks::Kept) {
            visible += c;
        } else if (c < 0x20 || c == 0x7F) {
            visible += u'^';
            // Flipping bit 0x40 gives the caret letter: 0x1B becomes 0x5B "[", 0x7F becomes 0x3F
            // "?".
            visible += static_cast<char16_t>(c ^ 0x40);
        } else if (c >= 0x80 && c < 0xA0) {
            visible += u'\uFFFD';
        } else {
            visible += c;
        }
    }
    return visible;
}

}  // namespace kj
