#pragma once

// What a folder list shows for a folder: the folders from the drive's root
// down to it, each a level deeper than the one before, then its subfolders a
// level deeper still, in name order, hidden and system folders left out.

#include <filesystem>
#include <string>
#include <vector>

#include "window-win32/windows_api.h"

namespace kj::win32 {

struct FolderEntry {
    std::filesystem::path folder;
    std::wstring name;  // the root as "c:\", any other folder by its name
    int level;          // 0 for the root
    bool on_the_way;    // the root, the folder and those between them
};

std::vector<FolderEntry> FolderEntries(const std::filesystem::path& root,
                                       const std::filesystem::path& folder);

// The names in the order the batch uses as well (NameBefore): letter case
// aside, as the user's locale sorts.
void SortByName(std::vector<std::wstring>& names);

}  // namespace kj::win32
