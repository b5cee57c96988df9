#pragma once

#include <filesystem>
#include <iosfwd>

namespace kj::cli {

struct ConvertOptions {
    bool force = false;   // replace an existing file that is no judgement file
    bool strict = false;  // write nothing when the checks find wrong values
};

// Converts the source folder into the judgement file; on success one line
// on `out` with the counts written, then the notice (depths that look wrong,
// values that lost digits, records cut, missing source files) a line each;
// one Japanese message on `err` on failure, and for a strict run refused by
// the checks the wrong values a line each. An existing file that is no
// judgement file is replaced only when `force`. Returns the exit code.
int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, const ConvertOptions& options,
                   std::ostream& out, std::ostream& err);

}  // namespace kj::cli
