#pragma once

#include <filesystem>
#include <optional>

#include "platform/drives.h"

namespace kj {

// A native path without "." and ".." parts and without a trailing separator
// (the file system's root keeps its own).
std::filesystem::path NormalFolder(const std::filesystem::path& folder);

// The drive whose root holds the path (the deepest root when roots nest), or
// nothing when no drive of the table holds it.
std::optional<Drive> DriveHolding(const Drives& drives, const std::filesystem::path& path);

}  // namespace kj
