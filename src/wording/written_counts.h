#pragma once

#include <string>

#include "conversion/run_conversion.h"

namespace kj {

// "LAYER 12 件、POINT 17 件を書き出しました。", saying for each section that
// was cut to the file's 50 records how many the source held.
std::u16string DescribeWrittenCounts(const ConversionSummary& summary);

// "LAYER 50 件、POINT 50 件を書き出しました。", the counts alone, for a result
// whose notice tells what was cut.
std::u16string DescribeWrittenTotals(const ConversionSummary& summary);

// How to replace files that are no judgement files all the same.
std::u16string ForceHint();

}  // namespace kj
