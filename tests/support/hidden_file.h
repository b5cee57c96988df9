#pragma once

#include <filesystem>
#include <string>

namespace kj::test {

// Writes a small file that the system hides from listings and returns its
// path: on POSIX named "." + `name`, on Windows named `name` and marked hidden
// (support/posix/ and support/win32/).
std::filesystem::path WriteHiddenFile(const std::filesystem::path& folder, const std::string& name);
// The same for a folder.
std::filesystem::path MakeHiddenFolder(const std::filesystem::path& folder,
                                       const std::string& name);

}  // namespace kj::test
