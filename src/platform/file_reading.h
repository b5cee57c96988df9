#pragma once

// Reading whole files on native paths.

#include <filesystem>
#include <string>
#include <system_error>

namespace kj {

// Reads the whole file into `bytes` with as few reads as the system allows.
// On failure `bytes` is empty and the error says why.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace kj
