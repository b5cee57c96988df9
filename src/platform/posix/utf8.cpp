/*
 * Converts between UTF-16 and UTF-8 with ICU, putting U+FFFD where the input is ill-formed.
 */
#include "platform/utf8.h"

#include <unicode/ustring.h>

namespace kj {

std::string ToUtf8(std::u16string_view text) {
    // Three bytes for each unit are enough: a surrogate pair takes two units but only four bytes.
    std::string bytes(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return {};
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

std::u16string FromUtf8(std::string_view bytes) {
    // No sequence gives more units than it has bytes; four bytes give two at most.
    std::u16string text(bytes.size(), u'\0');
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, bytes.data(),
                         static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return {};
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace kj
