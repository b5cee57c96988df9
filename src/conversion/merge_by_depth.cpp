#include "conversion/merge_by_depth.h"

#include <algorithm>
#include <cstddef>

namespace kj {
namespace {

static_assert(kRowsKept == kMaxSectionRecords, "the readers keep the rows the file can hold");

// Row i of a table; beyond the rows kept only its depth is known. Merged row
// d holds rows at most d of each table, so a row that is kept comes from
// rows that were.
const PointRow& RowOf(const DepthTable& table, std::size_t i) {
    static const PointRow kNone;
    return i < table.rows.size() ? table.rows[i] : kNone;
}

// Appends the row of one depth: the X5 row, the X100 row, or both.
void Append(MergedPoints& merged, const PointRow* x5, const PointRow* x100) {
    ++merged.count;
    if (merged.rows.size() == kRowsKept) return;
    PointRow& row = merged.rows.emplace_back(x5 != nullptr ? *x5 : *x100);
    if (x5 != nullptr && x100 != nullptr) {
        std::copy(x100->values.begin() + 1, x100->values.end(), row.values.begin() + 1);
    }
}

Failure BeyondDouble(const SourceText& depth) {
    return FailureAbout(FailureKind::NumberOutOfRange, depth, depth.text);
}

}  // namespace

Result<MergedPoints> MergeByDepth(const DepthTable& x5, const DepthTable& x100) {
    MergedPoints merged;
    std::size_t k = 0;
    std::size_t j = 0;
    const auto x5_rows = static_cast<std::size_t>(x5.count);
    const auto x100_rows = static_cast<std::size_t>(x100.count);
    for (; k < x5_rows && j < x100_rows;) {
        // The X5 depth is read first.
        if (k == x5.depths.size()) return BeyondDouble(x5.beyond_double);
        if (j == x100.depths.size()) return BeyondDouble(x100.beyond_double);
        if (x5.depths[k] == x100.depths[j]) {
            Append(merged, &RowOf(x5, k++), &RowOf(x100, j++));
        } else if (x5.depths[k] > x100.depths[j]) {
            Append(merged, nullptr, &RowOf(x100, j++));
        } else {
            Append(merged, &RowOf(x5, k++), nullptr);
        }
    }
    for (; k < x5_rows; ++k) Append(merged, &RowOf(x5, k), nullptr);
    for (; j < x100_rows; ++j) Append(merged, nullptr, &RowOf(x100, j));
    return merged;
}

}  // namespace kj
