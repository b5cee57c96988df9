#pragma once

// Reading whole files and telling files from folders on native paths.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kj {

// True when the path names an ordinary file, a symbolic link to one included.
bool IsOrdinaryFile(const std::filesystem::path& path);

// True for a hidden file name: on POSIX one that begins with ".".
bool IsHiddenName(std::string_view name);

// Reads the whole file into `bytes` with as few reads as the system allows.
// On failure `bytes` is empty and the error says why.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace kj
