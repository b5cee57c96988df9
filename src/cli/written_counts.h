#pragma once

#include <string>

#include "conversion/run_conversion.h"

namespace kj::cli {

// "LAYER 12 件、POINT 17 件を書き出しました。", saying for each section that
// was cut to the file's 50 records how many the source held.
std::u16string DescribeWrittenCounts(const ConversionSummary& summary);

}  // namespace kj::cli
