#pragma once

// Merging the X5 and X100 depth tables into one point table ordered by depth.

#include <vector>

#include "failures/failure.h"
#include "output/judgement_file.h"
#include "source/source_tables.h"

namespace kj {

// The merged point table: its number of rows and the first 50 of them.
struct MergedPoints {
    int count = 0;
    std::vector<PointRow> rows;
};

// Merges like two sorted lists, comparing depths by their numbers and keeping
// their texts: equal depths make one row with the X5 text and the values of
// both. When one table runs out, the rows left in the other follow in their
// own order, uncompared. The first compared depth beyond the range of a
// double is a NumberOutOfRange failure at its place.
Result<MergedPoints> MergeByDepth(const DepthTable& x5, const DepthTable& x100);

}  // namespace kj
