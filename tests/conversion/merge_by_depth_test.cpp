/*
 * Checks MergeByDepth on small tables built by hand: the order of the merged rows, which rows pair
 * up, how many are kept and which depths make the merge fail. Tables turns plain rows of depth and
 * tag into the two DepthTable inputs, Merge runs the merge on them, and Rows turns the outcome
 * back into depths and tags, so that expectations read like the input. Record numbers come from
 * the order in which rows are added, so the order of a case's rows is part of what it tests.
 */
#include "conversion/merge_by_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/number_reading.h"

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

// GoogleTest finds this through argument-dependent lookup and uses it when a comparison of rows
// fails. Each UTF-16 unit is narrowed to one char, which is enough because the depths and tags
// here are ASCII.
void PrintTo(const MergedRow& row, std::ostream* os) {
    *os << "{" << std::string(row.depth.begin(), row.depth.end()) << ", "
        << std::string(row.x5.begin(), row.x5.end()) << ", "
        << std::string(row.x100.begin(), row.x100.end()) << "}";
}

// The X5 and X100 tables as the readers give them.
struct Tables {
    DepthTable x5;
    DepthTable x100;

    Tables(const std::vector<SourceRow>& x5_rows, const std::vector<SourceRow>& x100_rows) {
        for (const SourceRow& row : x5_rows) {
            PointRow point;
            // Add has not raised the count yet, so count + 1 is the record this row is about to
            // get: 1 for the first row. Slot 0 of the values is the X5 value, slots 1 to 5 are the
            // X100 values.
            point.values[0] = {row.tag, {kX5File, x5.count + 1, 3}};
            Add(x5, kX5File, 2, row.depth, point);
        }
        for (const SourceRow& row : x100_rows) {
            PointRow point;
            for (int c = 1; c <= 5; ++c) {
                // The places stay empty because no test here looks at the place of an X100 value.
                point.values[c] = {row.tag + static_cast<char16_t>(u'0' + c), {}};
            }
            Add(x100, kX100File, 3, row.depth, point);
        }
    }

    static void Add(DepthTable& table, const char* file, int item, const std::u16string& depth,
                    PointRow row) {
        // Every row is counted and numbered from 1, but only the first kRowsKept are stored whole.
        // The depths go on beyond that: 60 readable rows leave 50 in rows and 60 in depths, so
        // later rows can still be compared.
        const int record = ++table.count;
        row.depth = {depth, {file, record, item}};
        if (table.rows.size() < kRowsKept) table.rows.push_back(row);
        const NumberReading number = ReadNumber(depth);
        // Record 0 means that no depth has overflowed yet. The first one that does ends the list
        // of depths for good: 1, 2e400, 3 leaves only 1 in depths, and beyond_double names record
        // 2.
        if (table.beyond_double.place.record != 0) return;
        if (number.overflow) {
            table.beyond_double = row.depth;
        } else {
            table.depths.push_back(number.value);
        }
    }

    Result<MergedPoints> Merge() const { return MergeByDepth(x5, x100); }

    // The merged rows, checking that the five X100 columns came from one row.
    static std::vector<MergedRow> Rows(const MergedPoints& merged) {
        std::vector<MergedRow> rows;
        for (const PointRow& row : merged.rows) {
            const std::u16string& first = row.values[1].text;
            // Drops the column digit, so "q1" gives back "q". An empty first column means the row
            // has no X100 part, and then the other four must be empty too.
            std::u16string tag = first.empty() ? u"" : first.substr(0, first.size() - 1);
            for (int c = 1; c <= 5; ++c) {
                const std::u16string expected =
                    tag.empty() ? u"" : tag + static_cast<char16_t>(u'0' + c);
                EXPECT_EQ(row.values[c].text, expected) << "column " << c;
            }
            rows.push_back({row.depth.text, row.values[0].text, tag});
        }
        return rows;
    }
};

struct MergeCase {
    // Becomes part of the test's name, so it has to be unique within the suite and made of letters
    // and digits alone.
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
    const Result<MergedPoints> merged = Tables(c.x5, c.x100).Merge();
    ASSERT_TRUE(merged.ok());
    // The count covers all merged rows while Rows sees only the kept ones; the two agree here
    // because each case has far fewer than fifty rows.
    EXPECT_EQ(merged.value().count, static_cast<int>(c.merged.size()));
    EXPECT_EQ(Tables::Rows(merged.value()), c.merged);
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

// Only the first 50 rows are kept, and they carry the places of their texts.
TEST(MergeByDepth, DisjointTablesGiveOneRowEachAndKeepTheFirst50) {
    std::vector<SourceRow> x5, x100;
    // The depths alternate as 0.5, 1, 1.5, 2 and so on, none of them shared, so 40 and 30 rows
    // make 70. Odd index i holds the whole number (i + 1) / 2, which puts 25 at index 49.
    for (int i = 1; i <= 40; ++i) x5.push_back({Text(std::to_string(i)), u"a"});
    for (int i = 0; i < 30; ++i) x100.push_back({Text(std::to_string(i) + ".5"), u"q"});
    const Result<MergedPoints> merged = Tables(x5, x100).Merge();
    ASSERT_TRUE(merged.ok());
    EXPECT_EQ(merged.value().count, 70);
    ASSERT_EQ(merged.value().rows.size(), 50u);
    EXPECT_EQ(merged.value().rows[0].depth.text, u"0.5");
    EXPECT_EQ(merged.value().rows[0].depth.place, (SourcePlace{kX100File, 1, 3}));
    EXPECT_EQ(merged.value().rows[1].depth.text, u"1");
    EXPECT_EQ(merged.value().rows[1].values[0].place, (SourcePlace{kX5File, 1, 3}));
    EXPECT_EQ(merged.value().rows[49].depth.text, u"25");
}

TEST(MergeByDepth, ComparedDepthBeyondDoubleFailsNamingIt) {
    struct Case {
        std::vector<SourceRow> x5, x100;
        const char* file;
        int record;
        int item;
        std::u16string value;
    };
    // In the second case 5 is first compared with 1, which takes that X100 row out, and only then
    // meets -2D999 in record 2. In the third the two rows of depth 1 pair up, leaving both
    // oversized depths to be compared next.
    const Case cases[] = {
        {{{u"1e400", u"a"}}, {{u"1", u"q"}}, kX5File, 1, 2, u"1e400"},
        {{{u"5", u"a"}}, {{u"1", u"q"}, {u"-2D999", u"r"}}, kX100File, 2, 3, u"-2D999"},
        // Both at once: the X5 depth is read first.
        {{{u"1", u"a"}, {u"2e400", u"b"}},
         {{u"1", u"q"}, {u"3e400", u"r"}},
         kX5File,
         2,
         2,
         u"2e400"},
    };
    for (const Case& c : cases) {
        const Result<MergedPoints> merged = Tables(c.x5, c.x100).Merge();
        ASSERT_FALSE(merged.ok());
        EXPECT_EQ(merged.failure().kind, FailureKind::NumberOutOfRange);
        EXPECT_EQ(merged.failure().file, c.file);
        EXPECT_EQ(merged.failure().record, c.record);
        EXPECT_EQ(merged.failure().item, c.item);
        EXPECT_EQ(merged.failure().value, c.value);
    }
}

// Rows beyond the 50th of a table are only counted, and so are the merged
// rows they make.
TEST(MergeByDepth, RowsBeyondTheFiftiethAreCounted) {
    std::vector<SourceRow> x100;
    for (int i = 1; i <= 60; ++i) x100.push_back({Text(std::to_string(i)), u"q"});
    // The X5 depth 70 stays pending while all sixty X100 rows go by, so the depths of rows 51 to
    // 60 are still needed. The merge gives 0.5, then 1 to 60, then 70: 62 rows, with 49 at index
    // 49.
    const Tables tables({{u"0.5", u"a"}, {u"70", u"b"}}, x100);
    ASSERT_EQ(tables.x100.rows.size(), 50u);
    const Result<MergedPoints> merged = tables.Merge();
    ASSERT_TRUE(merged.ok());
    EXPECT_EQ(merged.value().count, 62);
    ASSERT_EQ(merged.value().rows.size(), 50u);
    EXPECT_EQ(merged.value().rows[49].depth.text, u"49");
}

// Depths are compared only while both tables have rows left.
TEST(MergeByDepth, DepthsNoLongerComparedCannotFail) {
    // In the first case 0.5 goes out before 1 and empties X100, so 1e400 is just a leftover. In
    // the second, 1 goes out before 2 and empties X5. In the third there is nothing to compare
    // with from the start.
    const std::vector<std::pair<std::vector<SourceRow>, std::vector<SourceRow>>> cases = {
        {{{u"1", u"a"}, {u"1e400", u"b"}}, {{u"0.5", u"q"}}},
        {{{u"1", u"a"}}, {{u"2", u"q"}, {u"1e400", u"r"}}},
        {{{u"1e400", u"a"}}, {}},
    };
    for (const auto& [x5, x100] : cases) EXPECT_TRUE(Tables(x5, x100).Merge().ok());
}

}  // namespace
}  // namespace kj
