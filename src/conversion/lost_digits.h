#pragma once

// Which written values lost integer digits: the file keeps the rightmost
// integer digits of a number too long for its field, and the user is told
// which values those were.

#include <string>
#include <vector>

#include "failures/source_place.h"
#include "output/judgement_file.h"

namespace kj {

// A value written with fewer integer digits than it has, where it was read.
struct LostDigits {
    SourcePlace place;
    std::u16string value;  // the source text, without its surrounding blanks
};

// The values among those written (the first min(count, 50) layer depths and
// point rows, in file order) whose integer digits did not fit their field.
std::vector<LostDigits> FindLostDigits(int layer_count, const std::vector<SourceText>& layer_depths,
                                       int point_count, const std::vector<PointRow>& points);

}  // namespace kj
