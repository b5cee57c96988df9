#pragma once

// The longest paths and names the system takes.

#include <filesystem>

namespace kj {

// True when the path cannot name anything on this system because it is too
// long: a name in it longer than a folder entry may be (255 bytes on POSIX,
// 255 characters on Windows), or the whole longer than the system takes
// (PATH_MAX on POSIX, 32,767 characters on Windows). Windows itself answers
// such a path with "not found", which would send the user looking for the
// wrong fault.
bool BeyondPathLimits(const std::filesystem::path& path);

}  // namespace kj
