/*
 * Runs whole conversions on folders written for each test and checks three things: the summary or
 * failure returned, the bytes of the output file, and that a failed run leaves the destination as
 * it was. Records builds valid source files of any length, and HeaderCount reads a section's
 * record count back out of the result. The output is a row of 80-byte records, so the tests reach
 * a field by record number times 80 plus its offset. Most tests call RunConversion; the last goes
 * through CheckSource, CheckPaths and RunCheckedConversion in that order, each taking what the one
 * before it returned.
 */
#include "conversion/run_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/file_bytes.h"
#include "support/source_records.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// `count` CRLF lines of `items` items; item 2 is the record number, the rest
// are "1". With `offset` the numbers are shifted so two files share no depth.
std::string Records(int count, int items, double offset = 0) {
    // A record of 44 items, the X100 kind, carries the number in item 3 as well as in item 2. The
    // offset is a double, so the numbers are written with a fraction: record 1 with offset 0.5
    // gives "1.500000".
    return test::SourceRecords(
        count, items,
        test::DepthItems([items](int i) { return i == 2 || (i == 3 && items == 44); },
                         [offset](int r) { return std::to_string(r + offset); }));
}

// The count held in columns 14 and 15 of the 0-based record `record`.
int HeaderCount(const std::string& file, size_t record) {
    // The high byte comes first: 50 is stored as 0 and 50. Without the casts a byte of 128 or more
    // would count as negative where char is signed.
    return static_cast<unsigned char>(file[record * 80 + 13]) * 256 +
           static_cast<unsigned char>(file[record * 80 + 14]);
}

TEST(RunConversion, EmptyFolderGivesTheThreeBareRecords) {
    TempDir dir;
    std::filesystem::create_directory(dir / "site");
    const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().layer_records, 0);
    EXPECT_EQ(result.value().point_records, 0);
    // Each record is padded to 80 bytes: 5 + 75 for the title, 5 + 8 + 2 + 65 for the two headers.
    // A count of zero is two NUL bytes, not blanks or digits, and they are built by length because
    // a NUL in a plain literal would end the string.
    const std::string expected = "TITLE" + std::string(75, ' ') + "LAYER" + std::string(8, ' ') +
                                 std::string(2, '\0') + std::string(65, ' ') + "POINT" +
                                 std::string(8, ' ') + std::string(2, '\0') + std::string(65, ' ');
    EXPECT_EQ(ReadBytes(dir / "out.dat"), expected);
}

TEST(RunConversion, SectionsAreCutToFiftyRecords) {
    TempDir dir;
    WriteBytes(dir / "site/X1.txt", Records(60, 4));
    WriteBytes(dir / "site/X5.txt", Records(40, 11));
    // The offset puts these depths at 1.5 to 30.5, between the whole numbers of X5, so no rows
    // pair up and 40 + 30 gives 70 merged points.
    WriteBytes(dir / "site/X100.txt", Records(30, 44, 0.5));
    const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().layer_records, 50);
    EXPECT_EQ(result.value().point_records, 50);
    EXPECT_EQ(result.value().layers_read, 60);
    EXPECT_EQ(result.value().points_merged, 70);
    const std::string file = ReadBytes(dir / "out.dat");
    // Record 0 is the title, 1 the LAYER header, 2 to 51 the layers, 52 the POINT header and 53 to
    // 102 the points. The header counts give the records written, not the 60 and 70 that were read
    // and merged.
    ASSERT_EQ(file.size(), 80u * (3 + 50 + 50));
    EXPECT_EQ(file.substr(80, 5), "LAYER");
    EXPECT_EQ(HeaderCount(file, 1), 50);
    EXPECT_EQ(file.substr(80 * 52, 5), "POINT");
    EXPECT_EQ(HeaderCount(file, 52), 50);
    // Merged by depth: 1, 1.5, 2, 2.5, ...
    EXPECT_EQ(file.substr(80 * 53 + 10, 10), "0000001.00");
    EXPECT_EQ(file.substr(80 * 54 + 10, 10), "0000001.50");
}

TEST(RunConversion, MissingSourceFolderFailsAndWritesNothing) {
    TempDir dir;
    // A path that exists but is a plain file has to fail just as an absent one does.
    WriteBytes(dir / "not-a-folder", "x");
    for (const char* source : {"absent", "not-a-folder"}) {
        const Result<ConversionSummary> result = RunConversion(dir / source, dir / "out.dat");
        ASSERT_FALSE(result.ok()) << source;
        EXPECT_EQ(result.failure().kind, FailureKind::SourceFolderMissing);
        EXPECT_EQ(result.failure().file, dir / source);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
    }
}

TEST(RunConversion, RefusesToWriteOverOneOfItsSourceFiles) {
    TempDir dir;
    const std::string x5 = Records(2, 11);
    WriteBytes(dir / "site/x5.txt", x5);  // found whatever the case of its name
    WriteBytes(dir / "site/titl01.txt", "title\r\n");
    // The folder must exist for "sub/.." to resolve on systems that walk the path step by step.
    // Those spellings show that the destination is matched by the file it reaches, not by its
    // text.
    std::filesystem::create_directory(dir / "site/sub");
    for (const std::filesystem::path& destination :
         {dir / "site/x5.txt", dir / "site/sub/../x5.txt", dir / "site/sub/../titl01.txt"}) {
        const Result<ConversionSummary> result = RunConversion(dir / "site", destination);
        ASSERT_FALSE(result.ok()) << destination;
        EXPECT_EQ(result.failure().kind, FailureKind::DestinationIsSource);
    }
    EXPECT_EQ(ReadBytes(dir / "site/x5.txt"), x5);
    EXPECT_EQ(ReadBytes(dir / "site/titl01.txt"), "title\r\n");
}

TEST(RunConversion, FailedRunLeavesAnExistingDestinationUnchanged) {
    struct Case {
        const char* file;
        std::string bytes;
        FailureKind kind;
        int record;
    };
    // Each case has good records before the bad one, so the failure comes after reading has begun.
    // "3,3,3" has 3 of the 11 items an X5 record needs and is the third record; 1e400 is too large
    // for a double and stands in the second.
    const Case cases[] = {
        {"X5.txt", Records(2, 11) + "3,3,3\r\n", FailureKind::TruncatedRecord, 3},
        {"X1.txt", Records(1, 4) + "2,1e400,1,1\r\n", FailureKind::NumberOutOfRange, 2},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / "site" / c.file, c.bytes);
        WriteBytes(dir / "out.dat", "earlier judgement");
        const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
        ASSERT_FALSE(result.ok()) << c.file;
        EXPECT_EQ(result.failure().kind, c.kind) << c.file;
        EXPECT_EQ(result.failure().file, c.file);
        EXPECT_EQ(result.failure().record, c.record);
        EXPECT_EQ(ReadBytes(dir / "out.dat"), "earlier judgement");
    }
}

TEST(RunConversion, TooManyPointsFailBeforeMerging) {
    TempDir dir;
    // Both files hold the depths 1 to 16384, so merging would pair them into 16384 rows. The
    // failure carries 32768 in its record field, the sum of both files, which shows that the limit
    // is applied to the rows read.
    WriteBytes(dir / "site/X5.txt", Records(16384, 11));
    WriteBytes(dir / "site/X100.txt", Records(16384, 44));
    const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, FailureKind::TooManyPoints);
    EXPECT_EQ(result.failure().record, 32768);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
}

// The summary names the source files that were not there, in their order,
// whatever else the folder holds.
TEST(RunConversion, SaysWhichSourceFilesWereMissing) {
    using Names = std::vector<std::string>;
    // Files are empty but present, and that is enough not to be listed. The last case shows that
    // "x1.TXT" counts as X1.txt and that unrelated names such as X2.txt change nothing.
    const std::pair<Names, Names> cases[] = {
        {{}, {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"}},
        {{"X5.txt", "X100.txt"}, {"titl01.txt", "X1.txt"}},
        {{"titl01.txt", "X1.txt"}, {"X5.txt", "X100.txt"}},
        {{"titl01.txt", "X1.txt", "X5.txt", "X100.txt"}, {}},
        {{"x1.TXT", "readme.txt", "X2.txt"}, {"titl01.txt", "X5.txt", "X100.txt"}},
    };
    for (const auto& [present, missing] : cases) {
        TempDir dir;
        // The first case writes no file at all, so the folder has to be made here.
        std::filesystem::create_directory(dir / "site");
        for (const std::string& name : present) WriteBytes(dir / "site" / name, "");
        const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().missing_files, missing) << testing::PrintToString(present);
    }
}

// Values written with fewer integer digits than they have are named with
// their place, in file order; the bytes stay those of the format. Fraction
// digits cut, and rows beyond the fiftieth (never written), are not told.
TEST(RunConversion, TellsWhichValuesLostIntegerDigits) {
    TempDir dir;
    std::string layers = "1,12345678,a,1\r\n1,12.345,b,1\r\n1,1e15,c,1\r\n";
    // Records 4 to 50 are filler that fits, which makes the next line the 51st. Its 99999999 is
    // too long for the field, yet it must not be told because that row is not written.
    for (int r = 4; r <= 50; ++r) layers += "1,1,x,1\r\n";
    layers += "1,99999999,beyond the fiftieth,1\r\n";
    WriteBytes(dir / "site/X1.txt", layers);
    std::string x100 = "1,2.5,2.5";
    for (int item = 4; item <= 44; ++item) x100 += item == 35 ? ",1234567" : ",1";
    WriteBytes(dir / "site/X100.txt", x100 + "\r\n");
    // The depth -1234567 has only seven digits, but the minus sign needs one of the seven places
    // before the point. 7654321 in item 3 fits its field and so is not expected below. Being
    // negative, this depth sorts before the 2.5 of X100, so its row is written first.
    WriteBytes(dir / "site/X5.txt", "1,-1234567,7654321,1,1,1,1,1,1,1,1\r\n");

    const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
    ASSERT_TRUE(result.ok());
    struct Told {
        std::string file;
        int record;
        int item;
        std::u16string value;
    };
    std::vector<Told> told;
    for (const LostDigits& lost : result.value().lost_digits) {
        // The file is a C string that may be null, and a std::string must not be built from null.
        // Copying it also lets the names be compared by content instead of by address.
        told.push_back({lost.place.file ? lost.place.file : "", lost.place.record, lost.place.item,
                        lost.value});
    }
    const std::vector<Told> expected = {
        {"X1.txt", 1, 2, u"12345678"},
        {"X1.txt", 3, 2, u"1e15"},
        {"X5.txt", 1, 2, u"-1234567"},    // the first point row: depth -1234567
        {"X100.txt", 1, 35, u"1234567"},  // value column 5, a 6.3 field
    };
    ASSERT_EQ(told.size(), expected.size());
    for (size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(told[i].file, expected[i].file);
        EXPECT_EQ(told[i].record, expected[i].record);
        EXPECT_EQ(told[i].item, expected[i].item);
        EXPECT_EQ(told[i].value, expected[i].value);
    }
    const std::string file = ReadBytes(dir / "out.dat");
    // Records 2 to 4 are the first three layers. 12345678 loses its leading 1, 12.345 is cut to
    // 12.34 without rounding, and 1e15 leaves only the zeros of its last seven integer digits.
    EXPECT_EQ(file.substr(80 * 2 + 10, 10), "2345678.00");
    EXPECT_EQ(file.substr(80 * 3 + 10, 10), "0000012.34");
    EXPECT_EQ(file.substr(80 * 4 + 10, 10), "0000000.00");
}

// A title longer than its 40-byte field is told with the part the file
// holds; blanks alone past the field are no cut.
TEST(RunConversion, TellsWhenTheTitleWasCutToItsField) {
    const std::u16string forty = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    // The field is measured in Shift_JIS bytes, not characters. In the fourth case 39 bytes plus a
    // two-byte character make 41, and the character is dropped whole instead of being split. In
    // the fifth the text up to 次 takes exactly 40 bytes, so the last two characters go.
    const struct {
        const char* name;
        std::u16string title;
        std::optional<std::u16string> written;
    } cases[] = {
        {"exactly forty bytes", forty, std::nullopt},
        {"one byte more", forty + u"e", forty},
        {"blanks past the field", forty + u"   ", std::nullopt},
        {"a double-byte character across the field's end", forty.substr(0, 39) + u"大",
         forty.substr(0, 39)},
        {"double-byte words", u"現場 No.7 大規模造成地 液状化判定 第二次調査",
         u"現場 No.7 大規模造成地 液状化判定 第二次"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir / "site/titl01.txt", test::Sjis(c.title + u"\r\n"));
        const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "out.dat");
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().title_written, c.written);
        const std::string field = ReadBytes(dir / "out.dat").substr(10, 40);
        // With no cut reported, the title itself is the expected text. The one with trailing
        // blanks is 43 bytes long, so the expected bytes are limited to the 40 of the field.
        EXPECT_EQ(field.substr(0, test::Sjis(c.written.value_or(c.title)).size()),
                  test::Sjis(c.written.value_or(c.title)).substr(0, 40));
    }
}

// Checked paths are read where the check found them: a source file that goes
// between the check and the run fails the run, never reads as missing.
TEST(RunCheckedConversion, ReadsTheSourceFilesTheCheckFound) {
    TempDir dir;
    WriteBytes(dir / "site/X1.txt", Records(2, 4));
    // The lower-case name matters on file systems that tell case apart: the run has to use the
    // name that was found, not the usual "X5.txt".
    WriteBytes(dir / "site/x5.txt", Records(2, 11));
    ASSERT_TRUE(RunConversion(dir / "site", dir / "reference.dat").ok());
    const Result<CheckedSourceFolder> source = CheckSource(dir / "site");
    ASSERT_TRUE(source.ok());
    const Result<CheckedPaths> paths = CheckPaths(source.value(), dir / "out.dat");
    ASSERT_TRUE(paths.ok());

    EXPECT_TRUE(RunCheckedConversion(paths.value()).ok());
    EXPECT_EQ(ReadBytes(dir / "out.dat"), ReadBytes(dir / "reference.dat"));

    // The same checked paths are used again on purpose. A fresh check would report x5.txt as
    // missing and convert without it, as RunConversion does, whereas here the run must fail and
    // keep the output of the run before.
    std::filesystem::remove(dir / "site/x5.txt");
    const Result<ConversionSummary> gone = RunCheckedConversion(paths.value());
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.failure().kind, FailureKind::SourceUnreadable);
    EXPECT_EQ(ReadBytes(dir / "out.dat"), ReadBytes(dir / "reference.dat"));
}

}  // namespace
}  // namespace kj
