#pragma once

// The file systems a POSIX system has mounted, as the drives after C:.

#include <filesystem>
#include <string_view>
#include <vector>

namespace kj {

// The mount points under /media, /run/media and /mnt named by a mount table in
// the form of /proc/self/mounts, each once, in sorted order.
std::vector<std::filesystem::path> MediaMountPoints(std::string_view mount_table);

}  // namespace kj
