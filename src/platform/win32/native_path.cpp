/*
 * Converts between UTF-8, UTF-16 and the wide text of a Windows path, and compares names without
 * regard to case. UTF-8 input is decoded first and then takes the UTF-16 route. Copying element by
 * element between char16_t and wchar_t loses nothing, both being 16 bits wide here.
 */
#include "platform/native_path.h"

#include <algorithm>

#include "platform/utf8.h"
#include "platform/win32/windows_support.h"

namespace kj {

// On Windows a path is UTF-16 already, as wchar_t.

std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
}

std::u16string PathText(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    return std::u16string(native.begin(), native.end());
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return PathFromText(FromUtf8(utf8));
}

std::filesystem::path PathFromArgument(std::string_view utf8) {
    std::u16string text = FromUtf8(utf8);
    // A yen sign counts as a separator here: "C:¥data" becomes "C:\data".
    std::replace(text.begin(), text.end(), u'\u00A5', u'\\');
    return PathFromText(text);
}

bool IsNativeAbsolute(std::u16string_view text) {
    auto separator = [](char16_t c) { return c == u'\\' || c == u'/'; };
    // The length is tested first, so empty or one-character text gives false without a read past
    // its end.
    return text.size() >= 2 && separator(text[0]) && separator(text[1]);
}

// The invariant upper case is the mapping the file system's own comparison of
// names follows.
std::u16string CaseFoldedName(const std::filesystem::path& name) {
    const std::wstring& native = name.native();
    if (native.empty()) return {};
    std::wstring folded(native.size(), L'\0');
    const int size = static_cast<int>(native.size());
    // Plain upper-casing keeps the length, so any other count means failure, and the name then
    // stays as it was.
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, native.data(), size, folded.data(),
                        size, nullptr, nullptr, 0) != size) {
        folded = native;
    }
    return std::u16string(folded.begin(), folded.end());
}

bool SameNativeName(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    // A failed comparison returns 0, not CSTR_EQUAL, and so reads as two different names.
    return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(),
                                  static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace kj
