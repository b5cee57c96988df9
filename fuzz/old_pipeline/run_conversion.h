#pragma once

#include <filesystem>

#include "failures/failure.h"

namespace kj::old {

// What a conversion wrote.
struct ConversionSummary {
    int layer_records = 0;  // LAYER records written (at most 50)
    int point_records = 0;  // POINT records written (at most 50)
};

// One conversion: reads the source folder, merges the X5 and X100 depth
// tables by depth and writes the judgement file. Never reports success after
// a failure; a failed run leaves the destination as it was.
Result<ConversionSummary> RunConversion(const std::filesystem::path& source_folder,
                                        const std::filesystem::path& destination);

}  // namespace kj::old
