/*
 * Hides entries by a leading dot in the name, so the returned path differs from the name passed
 * in: "a.txt" gives ".a.txt", and callers must use that path.
 */
#include "support/hidden_file.h"

#include "support/file_bytes.h"

namespace kj::test {

std::filesystem::path WriteHiddenFile(const std::filesystem::path& folder,
                                      const std::string& name) {
    const std::filesystem::path file = folder / ("." + name);
    WriteBytes(file, "hidden");
    return file;
}

std::filesystem::path MakeHiddenFolder(const std::filesystem::path& folder,
                                       const std::string& name) {
    const std::filesystem::path hidden = folder / ("." + name);
    std::filesystem::create_directories(hidden);
    return hidden;
}

}  // namespace kj::test
