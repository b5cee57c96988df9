#include "conversion/lost_digits.h"

#include <algorithm>

#include "output/format_fixed.h"
#include "output/judgement_layout.h"
#include "text/trim.h"

namespace kj {
namespace {

void Check(const SourceText& text, NumberFormat format, std::vector<LostDigits>& lost) {
    // A long item is judged by the number the whole of it reads as.
    const bool loses = text.long_item
                           ? !text.long_item->blank &&
                                 LosesIntegerDigits(text.long_item->number, format.int_places)
                           : LosesIntegerDigits(text.text, format.int_places);
    if (loses) {
        lost.push_back({text.place, std::u16string(Trim(text.text))});
    }
}

// The rows the writer writes: min(count, 50), of which the table holds the
// first; the others are blank.
template <class Row>
std::size_t RowsWritten(int count, const std::vector<Row>& table) {
    return std::min(static_cast<std::size_t>(std::clamp(count, 0, kMaxSectionRecords)),
                    table.size());
}

}  // namespace

std::vector<LostDigits> FindLostDigits(int layer_count, const std::vector<SourceText>& layer_depths,
                                       int point_count, const std::vector<PointRow>& points) {
    std::vector<LostDigits> lost;
    for (std::size_t k = 0; k < RowsWritten(layer_count, layer_depths); ++k) {
        Check(layer_depths[k], kDepthFormat, lost);
    }
    for (std::size_t k = 0; k < RowsWritten(point_count, points); ++k) {
        Check(points[k].depth, kDepthFormat, lost);
        for (int c = 0; c < kPointValues; ++c) {
            Check(points[k].values[static_cast<std::size_t>(c)], PointValueFormat(c), lost);
        }
    }
    return lost;
}

}  // namespace kj
