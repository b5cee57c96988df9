/*
 * Paths are compared and split here element by element on their text alone, so links are not
 * followed and, save for making a path absolute, the system is not asked.
 */
#include "platform/folder_paths.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "platform/native_path.h"

namespace kj {

namespace fs = std::filesystem;

fs::path NormalFolder(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // Normalizing "/a/b/" keeps its last separator, which shows as a missing filename; parent_path
    // then drops it.
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

fs::path AbsoluteNormalFolder(const fs::path& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return NormalFolder(error ? folder : absolute);
}

bool IsUnder(const fs::path& path, const fs::path& root) {
    // Whole names are matched, so /media/usb2 is not under /media/usb.
    const auto [root_end, path_end] =
        std::mismatch(root.begin(), root.end(), path.begin(), path.end(), SameNativeName);
    return root_end == root.end();
}

bool IsSamePath(const fs::path& a, const fs::path& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameNativeName);
}

std::vector<fs::path> NamesBelow(const fs::path& path, const fs::path& root) {
    auto name = path.begin();
    // Root's elements are counted off, not compared, so the caller must have checked IsUnder.
    for (auto level = root.begin(); level != root.end() && name != path.end(); ++level) ++name;
    std::vector<fs::path> names;
    for (; name != path.end(); ++name) {
        if (!name->empty() && *name != ".") names.push_back(*name);
    }
    return names;
}

}  // namespace kj
