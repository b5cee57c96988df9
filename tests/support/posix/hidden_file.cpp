/*
 * Writes a small file whose name gets a leading dot, which is what makes it hidden on POSIX
 * systems, and returns the path with that dot.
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

}  // namespace kj::test
