#pragma once

// The folders within a folder.

#include <filesystem>
#include <system_error>
#include <vector>

namespace kj {

// Sets `names` to the names of the folders directly within `folder`, links
// to folders included, in no particular order. On Windows a folder is listed
// whatever the length of its path, beyond the old limit of 260 characters
// too, and when given in the "\\?\" form. Fails with the system's reason
// when the folder cannot be listed.
[[nodiscard]] std::error_code ListSubfolders(const std::filesystem::path& folder,
                                             std::vector<std::filesystem::path>& names);

}  // namespace kj
