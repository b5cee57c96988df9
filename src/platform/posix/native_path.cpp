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

bool IsNativeAbsolute(std::u16string_view text) {
    return !text.empty() && text.front() == u'/';
}

bool SameNativeName(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() == b.native();
}

}  // namespace kj
