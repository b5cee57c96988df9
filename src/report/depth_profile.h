#pragma once

// What the depth profile shows, in the file's own numbers: one panel per
// value column, the layer depths across all of them, and the scales. The
// drawing (profile_svg) only maps this onto the page.

#include <array>
#include <string>
#include <vector>

#include "output/judgement_file_reader.h"
#include "output/judgement_layout.h"
#include "report/axis_scale.h"

namespace kj::report {

struct ProfilePoint {
    double depth = 0;
    double value = 0;
};

struct ProfilePanel {
    std::u16string source;  // where the column comes from, e.g. "X100 項目15"
    // In table order (the merge keeps it by depth); blank cells left out.
    std::vector<ProfilePoint> points;
    AxisScale values;
};

struct DepthProfile {
    AxisScale depths;            // one axis for every panel, drawn downward
    std::vector<double> layers;  // the layer depths that are numbers
    std::array<ProfilePanel, kPointValues> panels;
};

// The source of each value column, as a caption.
const std::array<std::u16string, kPointValues>& ValueColumnSources();

DepthProfile MakeDepthProfile(const JudgementFileContents& contents);

}  // namespace kj::report
