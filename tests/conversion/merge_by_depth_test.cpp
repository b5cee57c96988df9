#include "conversion/merge_by_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kj {
namespace {

// One source row: a depth and a tag standing for its value(s). An X100 tag
// "q" stands for the five values q1 to q5, so a misplaced column shows.
struct SourceRow {
    std::u16string depth;
    std::u16string tag;
};

// One merged row: its depth text, its X5 value and the tag of its X100 values.
struct MergedRow {
    std::u16string depth;
    std::u16string x5;
    std::u16string x100;
    bool operator==(const MergedRow&) const = default;
};

void PrintTo(const MergedRow& row, std::ostream* os) {
    *os << "{" << std::string(row.depth.begin(), row.depth.end()) << ", "
        << std::string(row.x5.begin(), row.x5.end()) << ", "
        << std::string(row.x100.begin(), row.x100.end()) << "}";
}

struct Tables {
    TextTable x5_depths{u""}, x5_values{u""}, x100_depths{u""};
    std::vector<X100Row> x100_values{X100Row{}};
    PointTextTable merged_depths;
    PointValueTable merged_values;

    Tables(const std::vector<SourceRow>& x5, const std::vector<SourceRow>& x100) {
        for (const SourceRow& row : x5) {
            x5_depths.push_back(row.depth);
            x5_values.push_back(row.tag);
        }
        for (const SourceRow& row : x100) {
            x100_depths.push_back(row.depth);
            X100Row values;
            for (int c = 0; c < 5; ++c) values[c] = row.tag + static_cast<char16_t>(u'1' + c);
            x100_values.push_back(values);
        }
        merged_depths.resize(x5.size() + x100.size() + 1);
        merged_values.resize(x5.size() + x100.size() + 1);
    }

    Result<int> Merge() {
        return MergeByDepth(static_cast<int>(x5_depths.size()) - 1,
                            static_cast<int>(x100_depths.size()) - 1, x5_depths, x5_values,
                            x100_depths, x100_values, merged_depths, merged_values);
    }

    // The merged rows, checking that the five X100 columns came from one row.
    std::vector<MergedRow> Rows(int count) const {
        std::vector<MergedRow> rows;
        for (int d = 1; d <= count; ++d) {
            const PointValues& values = merged_values[d];
            std::u16string tag =
                values[1].empty() ? u"" : values[1].substr(0, values[1].size() - 1);
            for (int c = 1; c <= 5; ++c) {
                const std::u16string expected =
                    tag.empty() ? u"" : tag + static_cast<char16_t>(u'0' + c);
                EXPECT_EQ(values[c], expected) << "row " << d << " column " << c;
            }
            rows.push_back({merged_depths[d], values[0], tag});
        }
        return rows;
    }
};

struct MergeCase {
    const char* name;
    std::vector<SourceRow> x5;
    std::vector<SourceRow> x100;
    std::vector<MergedRow> merged;
};

// Names the case, so that test listings stay short and stable.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeByDepthTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeByDepthTest, MergesByNumericDepth) {
    const MergeCase& c = GetParam();
    Tables tables(c.x5, c.x100);
    const Result<int> count = tables.Merge();
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(tables.Rows(count.value()), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeByDepthTest,
    testing::Values(
        MergeCase{"Interleaved",
                  {{u"1.0", u"a"}, {u"2.0", u"b"}, {u"3.0", u"c"}},
                  {{u"1.5", u"q"}, {u"2.0", u"r"}, {u"4.0", u"s"}},
                  {{u"1.0", u"a", u""},
                   {u"1.5", u"", u"q"},
                   {u"2.0", u"b", u"r"},
                   {u"3.0", u"c", u""},
                   {u"4.0", u"", u"s"}}},
        MergeCase{"EqualDepthsWrittenDifferentlyKeepTheX5Text",
                  {{u"2", u"a"}},
                  {{u"2.00", u"q"}},
                  {{u"2", u"a", u"q"}}},
        MergeCase{
            "X100Only", {}, {{u"1", u"q"}, {u"2", u"r"}}, {{u"1", u"", u"q"}, {u"2", u"", u"r"}}},
        MergeCase{
            "X5Only", {{u"1", u"a"}, {u"2", u"b"}}, {}, {{u"1", u"a", u""}, {u"2", u"b", u""}}},
        MergeCase{"BlankDepthCountsAsZero",
                  {{u"", u"a"}},
                  {{u"1.5", u"q"}},
                  {{u"", u"a", u""}, {u"1.5", u"", u"q"}}},
        MergeCase{"TextThatIsNoNumberCountsAsZero",
                  {{u"0.5", u"a"}},
                  {{u"abc", u"q"}},
                  {{u"abc", u"", u"q"}, {u"0.5", u"a", u""}}},
        MergeCase{"LeftoverRowsFollowInTheirOwnOrder",
                  {{u"1", u"a"}},
                  {{u"0.5", u"q"}, {u"3", u"r"}, {u"2", u"s"}},
                  {{u"0.5", u"", u"q"}, {u"1", u"a", u""}, {u"3", u"", u"r"}, {u"2", u"", u"s"}}},
        MergeCase{"NothingToMerge", {}, {}, {}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

std::u16string Text(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

TEST(MergeByDepth, DisjointTablesGiveOneRowEach) {
    std::vector<SourceRow> x5, x100;
    for (int i = 1; i <= 40; ++i) x5.push_back({Text(std::to_string(i)), u"a"});
    for (int i = 0; i < 30; ++i) x100.push_back({Text(std::to_string(i) + ".5"), u"q"});
    Tables tables(x5, x100);
    const Result<int> count = tables.Merge();
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value(), 70);
    EXPECT_EQ(tables.merged_depths[1], u"0.5");
    EXPECT_EQ(tables.merged_depths[2], u"1");
    EXPECT_EQ(tables.merged_depths[60], u"30");
    EXPECT_EQ(tables.merged_depths[70], u"40");
}

TEST(MergeByDepth, ComparedDepthBeyondDoubleFailsNamingIt) {
    struct Case {
        std::vector<SourceRow> x5, x100;
        const char* file;
        int record;
        std::u16string value;
    };
    const Case cases[] = {
        {{{u"1e400", u"a"}}, {{u"1", u"q"}}, "X5.txt", 1, u"1e400"},
        {{{u"5", u"a"}}, {{u"1", u"q"}, {u"-2D999", u"r"}}, "X100.txt", 2, u"-2D999"},
    };
    for (const Case& c : cases) {
        Tables tables(c.x5, c.x100);
        const Result<int> count = tables.Merge();
        ASSERT_FALSE(count.ok());
        EXPECT_EQ(count.failure().kind, FailureKind::NumberOutOfRange);
        EXPECT_EQ(count.failure().file, c.file);
        EXPECT_EQ(count.failure().record, c.record);
        EXPECT_EQ(count.failure().value, c.value);
    }
}

}  // namespace
}  // namespace kj
