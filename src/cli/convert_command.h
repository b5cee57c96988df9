#pragma once

#include <filesystem>
#include <iosfwd>

namespace kj::cli {

// Converts the source folder into the judgement file; on success one line
// on `out` with the counts written, then the notice (missing source files,
// records cut, values that lost digits) a line each; one Japanese message on
// `err` on failure. An existing file that is no judgement file is replaced
// only when `force`. Returns the exit code.
int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, bool force, std::ostream& out,
                   std::ostream& err);

}  // namespace kj::cli
