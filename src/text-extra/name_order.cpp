/*
 * Swaps the two parts of a text around a separator, working on a trimmed copy.
 */
#include "text-extra/name_order.h"

#include "text/trim.h"

namespace kj {

std::u16string ReorderAtLastSpace(std::u16string_view text) {
    const std::u16string trimmed = Trim(text);
    const std::size_t blank = trimmed.rfind(u' ');
    if (blank == std::u16string::npos) return {};
    return trimmed.substr(blank + 1) + u", " + trimmed.substr(0, blank);
}

std::u16string ReorderAtFirstComma(std::u16string_view text) {
    const std::u16string trimmed = Trim(text);
    const std::size_t comma = trimmed.find(u',');
    if (comma == std::u16string::npos || comma == 0 || comma + 1 == trimmed.size()) return {};
    // The outer Trim removes the blank that followed the comma: 'beta, alpha' is first joined as '
    // alpha beta'.
    return Trim(trimmed.substr(comma + 1) + u" " + trimmed.substr(0, comma));
}

}  // namespace kj
