#pragma once

// The liquefaction judgement file: fixed 80-byte records in code page 932.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "failures/failure.h"
#include "failures/source_place.h"
#include "output/judgement_layout.h"

namespace kj {

// One record of the POINT section: the depth and value columns 0 to 5. A
// column the row holds no value for is an empty text, written as blanks.
struct PointRow {
    SourceText depth;
    std::array<SourceText, kPointValues> values;
};

// The part of a title its field holds: its first whole characters whose code
// page 932 form fits the field's 40 bytes.
std::u16string TitleAsWritten(std::u16string_view title);

// Writes the whole file: TITLE, LAYER section, POINT section. Each header
// holds its count cut to 50, and that many records follow: the rows of the
// table (row k at index k - 1), blank where the table holds no row k. Texts
// are written as number fields; one whose number lies beyond a double is a
// NumberOutOfRange failure at its place, the first in file order. The file
// appears (or replaces the old one) only when every byte is written; a failed
// run leaves the destination as it was.
[[nodiscard]] MaybeFailure WriteJudgementFile(const std::filesystem::path& destination,
                                              const std::u16string& title, int layer_count,
                                              const std::vector<SourceText>& layer_depths,
                                              int point_count, const std::vector<PointRow>& points);

}  // namespace kj
