/*
 * Turns the text fields of a judgement file into numbers to draw. Layer depths and point depths
 * widen one shared range, while each value column keeps its own; ScaleFor then makes the axes from
 * these ranges.
 */
#include "report/depth_profile.h"

#include <algorithm>
#include <optional>

#include "report/field_number.h"
#include "wording/judgement_captions.h"

namespace kj::report {
namespace {

// Starts at zero, so zero is inside even when nothing is added; ScaleFor widens such an empty
// range to 0 to 1.
struct Range {
    double least = 0;
    double most = 0;
    void Add(double value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

}  // namespace

const std::array<std::u16string, kPointValues>& ValueColumnSources() {
    static const std::array<std::u16string, kPointValues> sources = [] {
        std::array<std::u16string, kPointValues> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kValueColumnSources[i];
        return texts;
    }();
    return sources;
}

DepthProfile MakeDepthProfile(const JudgementFileContents& contents) {
    DepthProfile profile;
    Range depths;
    for (const std::u16string& field : contents.layer_depths) {
        if (const std::optional<double> depth = FieldValue(field)) {
            profile.layers.push_back(*depth);
            depths.Add(*depth);
        }
    }
    std::array<Range, kPointValues> values;
    for (const JudgementPointRow& row : contents.points) {
        const std::optional<double> depth = FieldValue(row.depth);
        // Without a depth the row has no place on the axis, so its values are dropped too and do
        // not affect the scales.
        if (!depth) continue;
        depths.Add(*depth);
        for (std::size_t c = 0; c < row.values.size(); ++c) {
            // A blank cell adds no point, and the trace later joins its neighbours directly. The
            // index c serves both arrays, so a row must not hold more than kPointValues values.
            if (const std::optional<double> value = FieldValue(row.values[c])) {
                profile.panels[c].points.push_back({*depth, *value});
                values[c].Add(*value);
            }
        }
    }
    profile.depths = ScaleFor(depths.least, depths.most, 10);
    for (std::size_t c = 0; c < profile.panels.size(); ++c) {
        profile.panels[c].source = ValueColumnSources()[c];
        profile.panels[c].values = ScaleFor(values[c].least, values[c].most, 3);
    }
    return profile;
}

}  // namespace kj::report
