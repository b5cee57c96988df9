/*
 * Collects the names of the folders directly inside one folder, in the order the system gives
 * them.
 */
#include "platform/folder_listing.h"

namespace kj {

std::error_code ListSubfolders(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& names) {
    names.clear();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        // An entry whose kind cannot be told is skipped; its own error variable keeps the loop
        // going.
        std::error_code kind_error;
        if (entries->is_directory(kind_error)) names.push_back(entries->path().filename());
    }
    return error;
}

}  // namespace kj
