/*
 * Checks the bytes that the judgement file writer leaves on disk and the failures it returns. Most
 * tests fill a table set, write it into a fresh temporary folder, read the whole file back and
 * compare 80-byte records by position. The expected order is the title, the layer header with its
 * records, then the point header with its records. The last two tests need no disk: one builds a
 * title record in a buffer, the other splits counts into bytes.
 */
#include "output/judgement_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "output/judgement_records.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

using test::ReadBytes;
using test::Sjis;
using test::TempDir;
using test::WriteBytes;

std::string Spaces(size_t n) {
    return std::string(n, ' ');
}

// Record n (1-based) of a file's bytes.
std::string RecordOf(const std::string& bytes, size_t n) {
    // Record 3, for example, starts at byte 160. substr throws when the start lies past the end,
    // so tests assert the file size before picking records.
    return bytes.substr(80 * (n - 1), 80);
}

// 5 tag letters, 8 spaces, 2 count bytes and 65 spaces make 80, so the tag must have five letters.
// The high count byte is fixed at zero, which limits this helper to counts up to 255.
std::string Header(const char* tag, unsigned char count) {
    return tag + Spaces(8) + std::string{'\0', static_cast<char>(count)} + Spaces(65);
}

// Texts of no source file, as most of these tests need them.
SourceText Text(std::u16string text) {
    return {std::move(text), {}};
}

// The counts are separate from the vectors so that a test can make them disagree, as a count of 60
// over 50 depths does.
struct Tables {
    std::u16string title;
    int layer_count = 0;
    std::vector<SourceText> layer_depths;
    int point_count = 0;
    std::vector<PointRow> points;

    // Raises the count along with the rows. Layers have no such helper, so tests set layer_count
    // themselves.
    void AddPoint(std::u16string depth, std::array<std::u16string, 6> values) {
        ++point_count;
        PointRow row{Text(std::move(depth)), {}};
        for (size_t c = 0; c < values.size(); ++c) row.values[c] = Text(std::move(values[c]));
        points.push_back(std::move(row));
    }
};

MaybeFailure Write(const std::filesystem::path& file, const Tables& t) {
    return WriteJudgementFile(file, t.title, t.layer_count, t.layer_depths, t.point_count,
                              t.points);
}

TEST(JudgementFile, EmptyTablesGiveThreeRecords) {
    TempDir dir;
    ASSERT_FALSE(Write(dir / "out.dat", Tables{}));
    EXPECT_EQ(ReadBytes(dir / "out.dat"),
              "TITLE" + Spaces(75) + Header("LAYER", 0) + Header("POINT", 0));
}

TEST(JudgementFile, LayersAndPointsAreLaidOutByColumn) {
    TempDir dir;
    Tables t;
    t.title = u"Site A";
    t.layer_count = 2;
    t.layer_depths = {Text(u"1.5"), Text(u"  ")};
    t.AddPoint(u"2", {u"0.5", u"", u"", u"", u"", u""});           // X5 only
    t.AddPoint(u"2.5", {u"", u"1", u"2.25", u"3", u"4", u"0.5"});  // X100 only
    t.AddPoint(u"3.125", {u"7", u"-1.5", u"12.345", u"0", u"1E-05", u"12345678"});
    ASSERT_FALSE(Write(dir / "out.dat", t));
    const std::string bytes = ReadBytes(dir / "out.dat");
    ASSERT_EQ(bytes.size(), 80u * 8);
    EXPECT_EQ(RecordOf(bytes, 1), "TITLE     Site A" + Spaces(64));
    EXPECT_EQ(RecordOf(bytes, 2), Header("LAYER", 2));
    EXPECT_EQ(RecordOf(bytes, 3), Spaces(10) + "0000001.50" + Spaces(60));
    EXPECT_EQ(RecordOf(bytes, 4), Spaces(80));  // a blank depth is a blank field
    EXPECT_EQ(RecordOf(bytes, 5), Header("POINT", 3));
    EXPECT_EQ(RecordOf(bytes, 6), Spaces(10) + "0000002.00" + "0000000.50" + Spaces(50));
    // Fields are ten characters wide and touch each other. The last value carries three decimals
    // where the others carry two, hence 00000000.500 is the end of 0000004.00 followed by
    // 000000.500.
    EXPECT_EQ(RecordOf(bytes, 7), Spaces(10) + "0000002.50" + Spaces(10) +
                                      "0000001.000000002.250000003.000000004.00000000.500");
    // 3.125 and 12.345 come out as 3.12 and 12.34, so the final 5 does not round up here. 12345678
    // with three decimals needs twelve characters, and the field keeps the rightmost ten,
    // 345678.000.
    EXPECT_EQ(RecordOf(bytes, 8), Spaces(10) + "0000003.120000007.00-000001.500000012.34" +
                                      "0000000.000000000.00345678.000");
}

TEST(JudgementFile, SectionsAreCutToFiftyRecords) {
    TempDir dir;
    Tables t;
    t.layer_count = 60;  // counted records; the table holds only the 50 that were read
    for (int k = 1; k <= 50; ++k) t.layer_depths.push_back(Text(u"1"));
    for (int k = 1; k <= 70; ++k) t.AddPoint(u"2", {});
    ASSERT_FALSE(Write(dir / "out.dat", t));
    const std::string bytes = ReadBytes(dir / "out.dat");
    ASSERT_EQ(bytes.size(), 80u * (3 + 50 + 50));
    // The header holds the number of records written, 50, not the 60 asked for. Layers then fill
    // records 3 to 52, which puts the point header at 53 and the last point at 103.
    EXPECT_EQ(RecordOf(bytes, 2), Header("LAYER", 0x32));
    EXPECT_EQ(RecordOf(bytes, 52), Spaces(10) + "0000001.00" + Spaces(60));
    EXPECT_EQ(RecordOf(bytes, 53), Header("POINT", 0x32));
    EXPECT_EQ(RecordOf(bytes, 103), Spaces(10) + "0000002.00" + Spaces(60));
}

TEST(JudgementFile, CountsBeyondTheTablesGiveBlankRecords) {
    TempDir dir;
    Tables t;
    t.layer_count = 2;
    t.point_count = 1;
    ASSERT_FALSE(Write(dir / "out.dat", t));
    const std::string bytes = ReadBytes(dir / "out.dat");
    ASSERT_EQ(bytes.size(), 80u * 6);
    // Records 3 and 4 stand for the two layers, 5 is the point header and 6 the single point.
    EXPECT_EQ(RecordOf(bytes, 3), Spaces(80));
    EXPECT_EQ(RecordOf(bytes, 6), Spaces(80));
}

TEST(JudgementFile, ReplacesALongerFileCompletely) {
    TempDir dir;
    WriteBytes(dir / "out.dat", std::string(5000, 'x'));
    Tables t;
    t.layer_count = 1;
    t.layer_depths.push_back(Text(u"1"));
    ASSERT_FALSE(Write(dir / "out.dat", t));
    EXPECT_EQ(ReadBytes(dir / "out.dat").size(), 80u * 4);
}

TEST(JudgementFile, MissingFolderFailsAndCreatesNothing) {
    TempDir dir;
    const auto failure = Write(dir / "absent" / "out.dat", Tables{});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::DestinationUnwritable);
    EXPECT_EQ(failure->error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The first value beyond a double in file order fails, naming where it was
// read; nothing is written.
TEST(JudgementFile, NumberOutOfRangeFailsAtItsPlaceAndLeavesTheOldFile) {
    auto at = [](const char* file, int record, int item, std::u16string text) {
        return SourceText{std::move(text), {file, record, item}};
    };
    Tables values_only;
    values_only.AddPoint(u"1", {u"", u"", u"", u"", u"", u"1"});
    values_only.AddPoint(u"2", {u"", u"", u"", u"", u"", u"1"});
    // Both this value and the later one in the same row overflow; the earlier column must be the
    // one reported, with its blanks trimmed off.
    values_only.points[1].values[2] = at("X100.txt", 7, 18, u" 1e400 ");
    values_only.points[1].values[5] = at("X100.txt", 7, 35, u"2e400");

    // Copied with the overflowing points still in it, so the result shows that layers are checked
    // before points.
    Tables layer_first = values_only;
    layer_first.layer_count = 60;
    layer_first.layer_depths = {Text(u"1"), at("X1.txt", 2, 2, u"-1D999")};
    // This depth is in range but names another file, so the failure must take its place from the
    // bad value and not from the row's depth.
    values_only.points[0].depth = at("X5.txt", 3, 2, u"1");

    const struct {
        const Tables& tables;
        Failure expected;
    } cases[] = {
        {values_only, {FailureKind::NumberOutOfRange, "X100.txt", 7, u"1e400", {}, {}, 18}},
        {layer_first, {FailureKind::NumberOutOfRange, "X1.txt", 2, u"-1D999", {}, {}, 2}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "out.dat", "old");
        const auto failure = Write(dir / "out.dat", c.tables);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, c.expected.kind);
        EXPECT_EQ(failure->file, c.expected.file);
        EXPECT_EQ(failure->record, c.expected.record);
        EXPECT_EQ(failure->item, c.expected.item);
        EXPECT_EQ(failure->value, c.expected.value);
        EXPECT_EQ(ReadBytes(dir / "out.dat"), "old");
    }
}

TEST(TitleRecord, TitleFillsFortyBytesWithoutSplittingACharacter) {
    // 25 double-byte characters take 50 bytes, so 20 fill the field exactly. After a leading "a"
    // only 19 fit, reaching byte 39, and a space fills the last byte.
    const std::u16string twenty_five_wide(25, u'液');
    const struct {
        std::u16string title;
        std::string field;
    } cases[] = {
        {u"", Spaces(40)},
        {std::u16string(45, u'a'), std::string(40, 'a')},
        {twenty_five_wide, Sjis(twenty_five_wide.substr(0, 20))},
        {u"a" + twenty_five_wide, "a" + Sjis(twenty_five_wide.substr(0, 19)) + " "},
        {u"液状化ﾌｧｲﾙ 表", Sjis(u"液状化ﾌｧｲﾙ 表") + Spaces(27)},
        {u"x\U0001F600y", "x?y" + Spaces(37)},  // beyond code page 932: one "?"
    };
    for (const auto& c : cases) {
        RecordBuffer file;
        WriteTitleRecord(file, c.title);
        ASSERT_EQ(file.bytes().size(), 80u);
        EXPECT_EQ(file.bytes(), "TITLE" + Spaces(5) + c.field + Spaces(30));
        // The position counts from 1, so after one 80-byte record it points at byte 81.
        EXPECT_EQ(file.position(), 81);
    }
}

TEST(CountToBytes, HighByteFirst) {
    // 255 and 256 straddle the carry into the high byte; 32767 is 0x7FFF and splits into 0x7F and
    // 0xFF.
    const struct {
        int count;
        unsigned char high, low;
    } cases[] = {{0, 0, 0}, {50, 0, 0x32}, {255, 0, 0xFF}, {256, 1, 0}, {32767, 0x7F, 0xFF}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountToBytes(c.count), (std::array<unsigned char, 2>{c.high, c.low})) << c.count;
    }
}

}  // namespace
}  // namespace kj
