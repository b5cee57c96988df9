#pragma once

// The file systems a POSIX system has mounted, as the drives after C:.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace kj {

// The mount points under /media, /run/media and /mnt named by a mount table in
// the form of /proc/self/mounts, each once, in sorted order.
std::vector<std::filesystem::path> MediaMountPoints(std::string_view mount_table);

// Whether a folder stands on a medium the mount table still holds. A folder
// under /media, /run/media or /mnt does only while the file system mounted
// there (at the folder or above it) is in the table: once it is unmounted,
// the bare mount folder left behind is no medium. Any other folder: true.
bool MediumMounted(const std::filesystem::path& folder, std::string_view mount_table);

// The drives a mount table gives: C: is "/", then each media mount point,
// at its letter in `table` when the table knows its folder, else at the
// first free letter after the table's.
std::vector<Drive> DrivesOfMountTable(const std::vector<Drive>& table,
                                      std::string_view mount_table);

// The live mount table of this process, in the form of /proc/self/mounts.
std::string ReadMountTable();

}  // namespace kj
