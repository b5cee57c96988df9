#pragma once

// Merging the X5 and X100 depth tables into one point table ordered by depth.

#include <vector>

#include "failures/failure.h"
#include "old_pipeline/judgement_file.h"
#include "old_pipeline/source_tables.h"

namespace kj::old {

// Merges the two depth tables like two sorted lists, comparing depths by their
// numeric value and keeping their texts; equal depths make one row with the X5
// text. Rows 1 to x5_count + x100_count of `merged_depths` and `merged_values`
// must exist. Returns the merged count, or NumberOutOfRange for a compared
// depth beyond the range of a double.
Result<int> MergeByDepth(int x5_count, int x100_count, const TextTable& x5_depths,
                         const TextTable& x5_values, const TextTable& x100_depths,
                         const std::vector<X100Row>& x100_values, PointTextTable& merged_depths,
                         PointValueTable& merged_values);

}  // namespace kj::old
