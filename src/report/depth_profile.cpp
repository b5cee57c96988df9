/*
 * Turns a judgement file's text fields and its depth warnings into the numbers and scales a
 * drawing needs. Warnings are first worded and keyed by section and row number; the profile then
 * looks up each row's text while it reads the fields. The ranges grow during that pass, so the
 * scales are made only after it.
 */
#include "report/depth_profile.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "checks/judgement_depths.h"
#include "report/field_number.h"
#include "wording/depth_warning_texts.h"
#include "wording/judgement_captions.h"

namespace kj::report {
namespace {

// Both ends start at 0, so zero is part of the range: 3 and 8 give 0 to 8, and a column without
// numbers stays at 0 to 0.
struct Range {
    double least = 0;
    double most = 0;
    void Add(double value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

// The warning of row `k` (from 0), if any.
std::u16string WarningOf(const std::map<std::size_t, std::u16string>& rows, std::size_t k) {
    const auto found = rows.find(k + 1);
    return found != rows.end() ? found->second : std::u16string();
}

}  // namespace

RowWarnings WordRowWarnings(const DepthWarnings& warnings) {
    RowWarnings rows;
    for (const DepthWarning& warning : warnings.named) {
        auto& section =
            std::string_view(warning.place.file) == kLayerSection ? rows.layers : rows.points;
        // The first access makes an empty text; further warnings of the same row are added to it
        // on lines of their own.
        std::u16string& text = section[static_cast<std::size_t>(warning.place.record)];
        if (!text.empty()) text += u"\n";
        text += JudgementDepthWarningText(warning);
    }
    return rows;
}

const std::array<std::u16string, kPointValues>& ValueColumnSources() {
    static const std::array<std::u16string, kPointValues> sources = [] {
        std::array<std::u16string, kPointValues> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kValueColumnSources[i];
        return texts;
    }();
    return sources;
}

DepthProfile MakeDepthProfile(const JudgementFileContents& contents, const RowWarnings& warned) {
    DepthProfile profile;
    Range depths;
    for (std::size_t k = 0; k < contents.layer_depths.size(); ++k) {
        // A depth that is no number is left out, yet `k` still counts it, so later warnings stay
        // with their own rows.
        if (const std::optional<double> depth = FieldValue(contents.layer_depths[k])) {
            profile.layers.push_back(*depth);
            depths.Add(*depth);
            if (std::u16string warning = WarningOf(warned.layers, k); !warning.empty()) {
                profile.warned_layers.push_back({*depth, std::move(warning)});
            }
        }
    }
    std::array<Range, kPointValues> values;
    for (std::size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        const std::optional<double> depth = FieldValue(row.depth);
        // Without a depth the row has no height to stand at, so its values are dropped too and do
        // not widen the value ranges.
        if (!depth) continue;
        depths.Add(*depth);
        const std::u16string warning = WarningOf(warned.points, k);
        for (std::size_t c = 0; c < row.values.size(); ++c) {
            if (const std::optional<double> value = FieldValue(row.values[c])) {
                // The warning is copied, not moved, because the same row can have a point in
                // several panels.
                profile.panels[c].points.push_back({*depth, *value, warning});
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
