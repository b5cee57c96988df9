#pragma once

// The liquefaction judgement file: fixed 80-byte records in code page 932.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "failures/failure.h"

namespace kj::old {

inline constexpr int kRecordBytes = 80;
inline constexpr int kMaxSectionRecords = 50;

using PointTextTable = std::vector<std::u16string>;  // 1-based
using PointValues = std::array<std::u16string, 6>;   // value columns 0 to 5
using PointValueTable = std::vector<PointValues>;    // 1-based rows

// Writes the whole file: TITLE, LAYER section, POINT section, each section cut
// to 50 records. The file appears (or replaces the old one) only when every
// byte is written; a failed run leaves the destination as it was.
MaybeFailure WriteJudgementFile(const std::filesystem::path& destination,
                                const std::u16string& title, int layer_count,
                                const std::vector<std::u16string>& layer_depths, int point_count,
                                const PointTextTable& point_depths,
                                const PointValueTable& point_values);

}  // namespace kj::old
