#include "platform/folder_paths.h"

#include <algorithm>
#include <system_error>

namespace kj {

namespace fs = std::filesystem;

fs::path NormalFolder(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

fs::path AbsoluteNormalFolder(const fs::path& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return NormalFolder(error ? folder : absolute);
}

bool IsUnder(const fs::path& path, const fs::path& root) {
    const auto [root_end, path_end] =
        std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return root_end == root.end();
}

}  // namespace kj
