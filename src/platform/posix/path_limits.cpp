/*
 * Checks lengths in bytes; PATH_MAX counts the closing null, hence >=, while NAME_MAX does not.
 */
#include "platform/path_limits.h"

#include <climits>

namespace kj {

bool BeyondPathLimits(const std::filesystem::path& path) {
    if (path.native().size() >= PATH_MAX) return true;
    for (const std::filesystem::path& name : path) {
        if (name.native().size() > NAME_MAX) return true;
    }
    return false;
}

}  // namespace kj
