/*
 * Keeps the span from the first to the last character that is not a blank.
 */
#include "text/trim.h"

namespace kj {

std::u16string Trim(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const auto last = text.find_last_not_of(u' ');
    return std::u16string(text.substr(first, last - first + 1));
}

}  // namespace kj
