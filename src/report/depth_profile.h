#pragma once

// What the depth profile shows, in the file's own numbers: one panel per
// value column, the layer depths across all of them, and the scales. The
// drawing (profile_svg) only maps this onto the page.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "checks/depth_warnings.h"
#include "output/judgement_file_reader.h"
#include "output/judgement_layout.h"
#include "report/axis_scale.h"

namespace kj::report {

struct ProfilePoint {
    double depth = 0;
    double value = 0;
    std::u16string warning{};  // what the depth checks say of its row; empty when nothing
};

// A layer depth the depth checks say something of.
struct WarnedLayer {
    double depth = 0;
    std::u16string warning;
};

// What the depth checks say of each row concerned, by its number (from 1)
// in its section, worded.
struct RowWarnings {
    std::map<std::size_t, std::u16string> layers;
    std::map<std::size_t, std::u16string> points;
};

RowWarnings WordRowWarnings(const DepthWarnings& warnings);

struct ProfilePanel {
    std::u16string source;  // where the column comes from, e.g. "X100 項目15"
    // In table order (the merge keeps it by depth); blank cells left out.
    std::vector<ProfilePoint> points;
    AxisScale values;
};

struct DepthProfile {
    AxisScale depths;                        // one axis for every panel, drawn downward
    std::vector<double> layers;              // the layer depths that are numbers
    std::vector<WarnedLayer> warned_layers;  // those of them the checks concern
    std::array<ProfilePanel, kPointValues> panels;
};

// The source of each value column, as a caption.
const std::array<std::u16string, kPointValues>& ValueColumnSources();

DepthProfile MakeDepthProfile(const JudgementFileContents& contents,
                              const RowWarnings& warned = {});

}  // namespace kj::report
