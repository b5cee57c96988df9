#include "platform/path_limits.h"

#include <string_view>

namespace kj {
namespace {

// In UTF-16 code units, as the system counts them.
constexpr std::size_t kLongestPath = 32767;
constexpr std::size_t kLongestName = 255;

}  // namespace

bool BeyondPathLimits(const std::filesystem::path& path) {
    const std::wstring_view text = path.native();
    if (text.size() > kLongestPath) return true;
    std::size_t name = 0;
    for (const wchar_t c : text) {
        name = c == L'\\' || c == L'/' ? 0 : name + 1;
        if (name > kLongestName) return true;
    }
    return false;
}

}  // namespace kj
