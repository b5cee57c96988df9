#include "platform/native_path.h"

#include "platform/utf8.h"

namespace kj {

std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(ToUtf8(text));
}

std::u16string PathText(const std::filesystem::path& path) {
    return FromUtf8(path.native());
}

}  // namespace kj
