/*
 * Hides entries by setting the hidden attribute, so the name stays as given. The file or folder is
 * created first, since the attribute can only be set on something that exists, and missing parent
 * folders are made on the way.
 */
#include "support/hidden_file.h"

#include <windows.h>

#include "support/file_bytes.h"

namespace kj::test {

std::filesystem::path WriteHiddenFile(const std::filesystem::path& folder,
                                      const std::string& name) {
    const std::filesystem::path file = folder / name;
    WriteBytes(file, "hidden");
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN);
    return file;
}

std::filesystem::path MakeHiddenFolder(const std::filesystem::path& folder,
                                       const std::string& name) {
    const std::filesystem::path hidden = folder / name;
    std::filesystem::create_directories(hidden);
    ::SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);
    return hidden;
}

}  // namespace kj::test
