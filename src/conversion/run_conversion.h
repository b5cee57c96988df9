#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checks/depth_warnings.h"
#include "conversion/checked_paths.h"
#include "conversion/lost_digits.h"
#include "failures/failure.h"
#include "source/record_reader.h"

namespace kj {

// What a conversion wrote, and what it read: the file holds at most 50
// records of each section, so a front end can tell the user what was left
// out when a count read is above the count written; which source files were
// not there; which values lost integer digits in their fields; whether the
// title was cut to its field; and where the depths of the source files look
// wrong.
struct ConversionSummary {
    int layer_records = 0;  // LAYER records written (at most 50)
    int point_records = 0;  // POINT records written (at most 50)
    int layers_read = 0;    // records of X1.txt
    int points_merged = 0;  // rows of the X5 and X100 tables merged by depth
    // The source files not found, in the order titl01.txt, X1.txt, X5.txt,
    // X100.txt; a folder with none of them still gives a judgement file.
    std::vector<std::string> missing_files{};
    std::vector<LostDigits> lost_digits{};  // in the order they stand in the file
    // The title as its field holds it, when the title read was longer: the
    // rest is not in the file.
    std::optional<std::u16string> title_written{};
    // What the depth checks found: in X1.txt's records written, and in every
    // record of X5.txt and X100.txt, in that order.
    DepthWarnings depth_warnings{};
};

// Whether the checks found values that make the file wrong: depth warnings,
// or values that lost integer digits.
inline bool FoundWrongValues(const ConversionSummary& summary) {
    return !summary.depth_warnings.empty() || !summary.lost_digits.empty();
}

struct ConversionOptions {
    // A file in which the checks found wrong values is not written: the run
    // fails with RefusedByChecks, carrying what it found.
    bool strict = false;
    // Each source file is read in pieces of this.
    std::size_t read_chunk_bytes = kDefaultChunkBytes;
};

// One conversion: checks the source folder, the destination's names and that
// the destination is no source file, reads the source folder, merges the X5
// and X100 depth tables by depth, checks the depths and writes the judgement
// file. Never reports success after a failure; a failed run leaves the
// destination as it was. Each source file is read once, and only what can be
// written, compared or named is kept.
Result<ConversionSummary> RunConversion(const std::filesystem::path& source_folder,
                                        const std::filesystem::path& destination,
                                        const ConversionOptions& options = {});

// RunConversion on paths a front end has checked already (CheckPaths): only
// the destination's names are checked here, and the source files are read
// where they were found.
Result<ConversionSummary> RunCheckedConversion(const CheckedPaths& paths,
                                               const ConversionOptions& options = {});

}  // namespace kj
