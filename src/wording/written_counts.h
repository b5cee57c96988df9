#pragma once

#include <string>

#include "conversion/run_conversion.h"

namespace kj {

// "LAYER 50 件、POINT 50 件を書き出しました。", the counts alone: the notice
// that follows tells what was cut.
std::u16string DescribeWrittenTotals(const ConversionSummary& summary);

// How to replace files that are no judgement files all the same.
std::u16string ForceHint();

}  // namespace kj
