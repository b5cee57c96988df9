#pragma once

// Native folder paths in one normal form, so that folders compare alike
// however they were written.

#include <filesystem>
#include <vector>

namespace kj {

// Lexically normal, without a trailing separator except on a root itself.
std::filesystem::path NormalFolder(const std::filesystem::path& folder);

// Absolute and normal; a relative folder is taken from the working directory.
std::filesystem::path AbsoluteNormalFolder(const std::filesystem::path& folder);

// Whether the path is the root or lies beneath it; both in normal form. Names
// compare as the system compares them (on Windows regardless of case).
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root);

// Whether two paths in normal form name the same file or folder, names
// compared as the system compares them.
bool IsSamePath(const std::filesystem::path& a, const std::filesystem::path& b);

// The names of `path` below `root`, which holds it (IsUnder), outermost first.
std::vector<std::filesystem::path> NamesBelow(const std::filesystem::path& path,
                                              const std::filesystem::path& root);

}  // namespace kj
