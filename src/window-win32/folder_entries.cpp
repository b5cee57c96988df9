/*
 * Builds the rows of a folder list by walking from the root down to the folder and then reading
 * its subfolders.
 */
#include "window-win32/folder_entries.h"

#include <algorithm>
#include <system_error>

#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/name_order.h"

namespace kj::win32 {

namespace fs = std::filesystem;

void SortByName(std::vector<std::wstring>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return NameBefore(a, b); });
}

std::vector<FolderEntry> FolderEntries(const fs::path& root, const fs::path& folder) {
    std::wstring root_name = root.native();
    // Only the displayed name gets the lower-case letter; the entry's path keeps the root as
    // given.
    if (!root_name.empty() && root_name[0] >= L'A' && root_name[0] <= L'Z') {
        root_name[0] = static_cast<wchar_t>(root_name[0] - L'A' + L'a');
    }
    std::vector<FolderEntry> entries{{root, root_name, 0, true}};
    fs::path way = root;
    for (const fs::path& name : NamesBelow(folder, root)) {
        way /= name;
        // The count before the insertion is the level: for C:\a\b the root is 0, a is 1 and b is
        // 2, and b's subfolders get 3.
        entries.push_back({way, name.native(), static_cast<int>(entries.size()), true});
    }
    std::vector<std::wstring> subfolders;
    std::error_code error;
    // A folder that cannot be read still yields the way down to it.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind_error;
        if (it->is_directory(kind_error) && !IsHiddenFile(it->path())) {
            subfolders.push_back(it->path().filename().native());
        }
    }
    SortByName(subfolders);
    const int level = static_cast<int>(entries.size());
    for (const std::wstring& name : subfolders)
        entries.push_back({folder / name, name, level, false});
    return entries;
}

}  // namespace kj::win32
