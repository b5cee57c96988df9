/*
 * Converts between UTF-16 and UTF-8 with two system calls each way: the first, given no buffer,
 * returns the length, and the second fills a string of that size.
 */
#include "platform/utf8.h"

#include "platform/win32/windows_support.h"

namespace kj {

// Without MB_ERR_INVALID_CHARS Windows puts U+FFFD for what it cannot convert,
// in both directions.

std::string ToUtf8(std::u16string_view text) {
    // The system reports a length of zero as an error, so empty text never reaches it.
    if (text.empty()) return {};
    // wchar_t is 16 bits wide on Windows, so the units match one for one.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::u16string FromUtf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    std::u16string text(static_cast<size_t>(length), u'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                          length);
    return text;
}

}  // namespace kj
