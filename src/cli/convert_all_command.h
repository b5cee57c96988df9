#pragma once

#include <filesystem>
#include <iosfwd>

namespace kj::cli {

struct ConvertAllOptions {
    unsigned jobs = 0;           // conversions at once; 0: one per processor
    bool progress_line = false;  // `err` is a terminal where a line may be redrawn
    bool force = false;          // replace existing files that are no judgement files
    bool strict = false;         // write no file in which the checks find wrong values
};

// Converts every subfolder of `parent` that holds a source file into
// `destination_folder`/<name>.dat, made when missing. One line per subfolder
// in the order of their names (done and skipped on `out`, failures on
// `err`), then a summary on `out`. Refuses, before anything is written, a
// batch whose destinations clash, or (unless `force`) that would replace a
// file that is no judgement file. A strict folder refused by the checks is a
// failure, its line saying why in few words. Returns the exit code: 1 when
// any folder failed or the batch was refused.
int ConvertAllCommand(const std::filesystem::path& parent,
                      const std::filesystem::path& destination_folder,
                      const ConvertAllOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kj::cli
