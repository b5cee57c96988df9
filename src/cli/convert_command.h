#pragma once

#include <filesystem>
#include <iosfwd>

namespace kj::cli {

// Converts the source folder into the judgement file; one line on `out` on
// success, one Japanese message on `err` on failure. Returns the exit code.
int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, std::ostream& out, std::ostream& err);

}  // namespace kj::cli
