/*
 * Converts between paths and UTF-16 text through the UTF-8 helpers and compares names by their
 * bytes or that text. No function here looks at the disk, so a path need not exist.
 */
#include "platform/native_path.h"

#include "platform/utf8.h"

namespace kj {

std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(ToUtf8(text));
}

std::u16string PathText(const std::filesystem::path& path) {
    return FromUtf8(path.native());
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(utf8);
}

std::filesystem::path PathFromArgument(std::string_view utf8) {
    return PathFromUtf8(utf8);
}

bool IsNativeAbsolute(std::u16string_view text) {
    return !text.empty() && text.front() == u'/';
}

std::u16string CaseFoldedName(const std::filesystem::path& name) {
    std::u16string text = PathText(name);
    // Only A to Z change, one unit for one, so the length stays: "É.TXT" becomes "É.txt".
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return text;
}

bool SameNativeName(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() == b.native();
}

}  // namespace kj
