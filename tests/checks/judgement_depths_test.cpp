/*
 * Builds judgement contents in memory, without a file, and compares the depth warnings found in
 * them as lines of text. Sections fills the two lists of depths, and the one test sends each case
 * through the check and compares the named warnings and their total.
 */
#include "checks/judgement_depths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/described_warning.h"

namespace kj {
namespace {

using test::Described;

JudgementFileContents Sections(std::vector<std::u16string> layers,
                               const std::vector<std::u16string>& points) {
    JudgementFileContents contents{u"t", std::move(layers), {}};
    // Only the depth of a point is filled in; its other part stays empty, as the cases differ in
    // depths alone.
    for (const std::u16string& depth : points) contents.points.push_back({depth, {}});
    return contents;
}

// A judgement file from any writer: each section's depths are checked on
// their own, named by section and number, every warning named.
TEST(JudgementDepths, EachSectionIsCheckedAsATableOfItsOwn) {
    // Places read record.item, with item 0 throughout. Layers that end at 2.00 followed by points
    // that start at 0.50 give no warning, since the comparison starts afresh with POINT. Blank and
    // unreadable depths are passed over, so the 3.00 of record 4 is set against the 5.00 of record
    // 1.
    const struct {
        const char* name;
        JudgementFileContents contents;
        std::vector<std::string> named;
    } cases[] = {
        {"rising depths, the sections apart",
         Sections({u"0000001.00", u"0000002.00"}, {u"0000000.50", u"0000001.00"}),
         {}},
        {"shallower and equal",
         Sections({u"0000002.00", u"0000001.00"}, {u"0000001.00", u"0000001.00"}),
         {"shallower LAYER 2.0 「0000001.00」 after 1 「0000002.00」",
          "equal POINT 2.0 「0000001.00」 after 1 「0000001.00」"}},
        {"negative as this writer and as others put it",
         Sections({u"-000001.50", u"00000-0.50"}, {}),
         {"negative LAYER 1.0 「-000001.50」", "negative LAYER 2.0 「00000-0.50」"}},
        {"a blank field among filled, an exponent form that is no fixed-point number",
         Sections({u"0000005.00", u"", u"001E+15.00", u"0000003.00"}, {}),
         {"blank LAYER 2.0 「」", "no number LAYER 3.0 「001E+15.00」",
          "shallower LAYER 4.0 「0000003.00」 after 1 「0000005.00」"}},
        {"every one of more than five named",
         Sections({u"6", u"5", u"4", u"3", u"2", u"1", u"0"}, {}),
         {"shallower LAYER 2.0 「5」 after 1 「6」", "shallower LAYER 3.0 「4」 after 2 「5」",
          "shallower LAYER 4.0 「3」 after 3 「4」", "shallower LAYER 5.0 「2」 after 4 「3」",
          "shallower LAYER 6.0 「1」 after 5 「2」", "shallower LAYER 7.0 「0」 after 6 「1」"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DepthWarnings warnings = CheckJudgementDepths(c.contents);
        std::vector<std::string> named;
        for (const DepthWarning& warning : warnings.named) named.push_back(Described(warning));
        EXPECT_EQ(named, c.named);
        // Seven depths from 6 to 0 make six drops, and all six must be named; a list that stopped
        // at five would differ from the total.
        EXPECT_EQ(warnings.total(), static_cast<std::int64_t>(c.named.size()));
    }
}

}  // namespace
}  // namespace kj
