/*
 * Finds the drive a path belongs to by comparing normalized paths part by part, without touching
 * the disk.
 */
#include "window/drive_of_folder.h"

#include <algorithm>

namespace kj {
namespace {

bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Whole parts are compared, so "/mnt/cd" is not under "/mnt/c".
    const auto [root_end, path_end] =
        std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return root_end == root.end();
}

std::size_t Depth(const std::filesystem::path& path) {
    return static_cast<std::size_t>(std::distance(path.begin(), path.end()));
}

}  // namespace

std::filesystem::path NormalFolder(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    // "/mnt/c/" ends in an empty file name; its parent path is "/mnt/c".
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

std::optional<Drive> DriveHolding(const Drives& drives, const std::filesystem::path& path) {
    const std::filesystem::path normal = NormalFolder(path);
    std::optional<Drive> best;
    for (const Drive& drive : drives.table()) {
        const std::filesystem::path root = NormalFolder(drive.root);
        if (!IsUnder(normal, root)) continue;
        // For "/mnt/c/x", root "/mnt/c" (depth 3) beats "/" (depth 1); on a tie the earlier drive
        // stays.
        if (!best || Depth(root) > Depth(NormalFolder(best->root))) best = drive;
    }
    return best;
}

}  // namespace kj
