#pragma once

// The system's text and the Windows API's: both UTF-16, one element per
// code unit, so each is the other's storage read under another type.

#include <string>
#include <string_view>

namespace kj::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

inline std::u16string FromWide(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// CR LF between lines, as Windows' clipboard text and static controls have
// them.
inline std::wstring WithCrLf(std::u16string_view text) {
    std::wstring lines;
    for (const wchar_t letter : Wide(text)) {
        if (letter == L'\n') lines += L'\r';
        lines += letter;
    }
    return lines;
}

}  // namespace kj::win32
