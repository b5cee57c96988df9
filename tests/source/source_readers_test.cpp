#include "source/source_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/native_path.h"
#include "source/source_folder.h"
#include "support/file_bytes.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::Records;
using test::SourceFolder;

// A table sized from the file's count, as the conversion sizes it.
TextTable SizedTable(const fs::path& file, int items_per_record) {
    Result<int> count = CountRecords(file, items_per_record);
    EXPECT_TRUE(count.ok());
    return TextTable(count.ok() ? count.value() + 1 : 1);
}

using FindSourceFileTest = SourceFolder;

TEST_F(FindSourceFileTest, FolderWithOrWithoutTrailingSeparatorReachesTheSameFiles) {
    Write("X5.txt", Records(2, 11));
    const fs::path with_separator = folder() / "";
    EXPECT_TRUE(FindSourceFile(with_separator, "X5.txt"));
    TextTable depths(3), values(3);
    ASSERT_EQ(ReadX5Table(with_separator, depths, values), std::nullopt);
    EXPECT_EQ(depths, (TextTable{u"", u"1.2", u"2.2"}));
    EXPECT_EQ(CountRecords(with_separator / "X5.txt", 11).value(), 2);
}

using CountRecordsTest = SourceFolder;

TEST_F(CountRecordsTest, CountsRecordsInItemsNotLines) {
    struct Case {
        const char* what;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"empty file", "", 0},
        {"only blank lines", "\r\n \r\n\t\x1A", 0},
        {"one record a line", Records(3, 4), 3},
        {"lone LF and lone CR line ends", Records(2, 4, "\n") + Records(1, 4, "\r"), 3},
        {"no line end after the last record", "1,2,3,4\r\n5,6,7,8", 2},
        {"trailing blank lines start no record", Records(2, 4) + "\r\n\r\n  \r\n\x1A", 2},
        {"two records on one line", "1,2,3,4,5,6,7,8\r\n", 2},
        {"a trailing comma after the last record", "1,2,3,4,", 1},
        {"quoted items hold commas and line ends", "\"1,\r\n\",2,3,4\r\n", 1},
    };
    for (const Case& c : cases) {
        Write("X1.txt", c.bytes);
        Result<int> count = CountRecords(folder() / "X1.txt", 4);
        ASSERT_TRUE(count.ok()) << c.what;
        EXPECT_EQ(count.value(), c.expected) << c.what;
    }
}

TEST_F(CountRecordsTest, AbsentFileCountsZeroAndNamesAreMatchedIgnoringCase) {
    EXPECT_EQ(CountRecords(folder() / "X5.txt", 11).value(), 0);
    Write("x5.TXT", Records(3, 11));
    EXPECT_EQ(CountRecords(folder() / "X5.txt", 11).value(), 3);
}

TEST_F(CountRecordsTest, FileEndingInsideARecordFailsNamingFileAndRecord) {
    struct Case {
        std::string bytes;
        int record;
    };
    const Case cases[] = {
        {Records(2, 11) + "3.1,3.2\r\n", 3},
        {"1,2,3,4,5,6,7,8,9,10,", 1},  // no byte left for item 11
    };
    for (const Case& c : cases) {
        Write("x5.txt", c.bytes);
        Result<int> count = CountRecords(folder() / "X5.txt", 11);
        ASSERT_FALSE(count.ok());
        EXPECT_EQ(count.failure().kind, FailureKind::TruncatedRecord);
        // The name as the system knows it: on Windows the letters' case is no part of it.
        EXPECT_TRUE(SameNativeName(count.failure().file, "x5.txt")) << count.failure().file;
        EXPECT_EQ(count.failure().record, c.record);

        TextTable depths(c.record + 1), values(c.record + 1);
        MaybeFailure failure = ReadX5Table(folder(), depths, values);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, FailureKind::TruncatedRecord);
        EXPECT_EQ(failure->record, c.record);
    }
}

TEST_F(CountRecordsTest, MoreThan32767RecordsFail) {
    Write("X1.txt", Records(32767, 4));
    EXPECT_EQ(CountRecords(folder() / "X1.txt", 4).value(), 32767);

    Write("X1.txt", Records(32768, 4));
    Result<int> count = CountRecords(folder() / "X1.txt", 4);
    ASSERT_FALSE(count.ok());
    EXPECT_EQ(count.failure().kind, FailureKind::TooManyRecords);
    EXPECT_EQ(count.failure().file, "X1.txt");
}

using ReadersTest = SourceFolder;

TEST_F(ReadersTest, LayerDepthsStopAfter50Records) {
    Write("X1.txt", Records(60, 4));
    TextTable depths = SizedTable(folder() / "X1.txt", 4);
    ASSERT_EQ(depths.size(), 61u);
    ASSERT_EQ(ReadLayerDepths(folder(), depths), std::nullopt);
    EXPECT_EQ(depths[0], u"");
    EXPECT_EQ(depths[1], u"1.2");
    EXPECT_EQ(depths[50], u"50.2");
    EXPECT_EQ(depths[51], u"");
    EXPECT_EQ(depths[60], u"");
}

TEST_F(ReadersTest, X5RecordsOverTwoLinesReadAsOneLineEach) {
    std::string one_line = Records(3, 11);
    Write("one/X5.txt", one_line);
    Write("two/X5.txt",
          "1.1,1.2,1.3,1.4,1.5\r\n1.6,1.7,1.8,1.9,1.10,1.11\r\n"
          "2.1,2.2,2.3\r\n2.4,2.5,2.6,2.7,2.8,2.9,2.10,2.11\r\n"
          "3.1,3.2,3.3,3.4,3.5,3.6,3.7,3.8,3.9,3.10\r\n3.11\r\n");

    for (const char* sub : {"one", "two"}) {
        TextTable depths = SizedTable(folder() / sub / "X5.txt", 11);
        TextTable values(depths.size());
        ASSERT_EQ(ReadX5Table(folder() / sub, depths, values), std::nullopt) << sub;
        EXPECT_EQ(depths, (TextTable{u"", u"1.2", u"2.2", u"3.2"})) << sub;
        EXPECT_EQ(values, (TextTable{u"", u"1.3", u"2.3", u"3.3"})) << sub;
    }
}

TEST_F(ReadersTest, X100KeepsItemThreeAndFiveValueColumns) {
    Write("X100.txt", Records(2, 44));
    TextTable depths = SizedTable(folder() / "X100.txt", 44);
    std::vector<X100Row> values(depths.size());
    ASSERT_EQ(ReadX100Table(folder(), depths, values), std::nullopt);
    EXPECT_EQ(depths, (TextTable{u"", u"1.3", u"2.3"}));
    EXPECT_EQ(values[2], (X100Row{u"2.15", u"2.18", u"2.19", u"2.22", u"2.35"}));
    EXPECT_EQ(values[0], X100Row{});
}

TEST_F(ReadersTest, AbsentFilesLeaveTheTablesAsTheyAre) {
    TextTable title(kTitleEntries), layers{u"", u"kept"}, depths{u"", u"d"}, x5_values{u"", u"v"};
    std::vector<X100Row> x100_values(2);
    EXPECT_EQ(ReadTitleFiles(folder(), title), std::nullopt);
    EXPECT_EQ(ReadLayerDepths(folder(), layers), std::nullopt);
    EXPECT_EQ(ReadX5Table(folder(), depths, x5_values), std::nullopt);
    EXPECT_EQ(ReadX100Table(folder(), depths, x100_values), std::nullopt);
    EXPECT_EQ(title, TextTable(kTitleEntries));
    EXPECT_EQ(layers, (TextTable{u"", u"kept"}));
    EXPECT_EQ(depths, (TextTable{u"", u"d"}));
}

TEST_F(ReadersTest, TableSmallerThanTheFileFailsInsteadOfOverrunning) {
    Write("X5.txt", Records(3, 11));
    TextTable depths(3), values(3);  // room for two records: the file grew after counting
    MaybeFailure failure = ReadX5Table(folder(), depths, values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::SourceUnreadable);
    EXPECT_EQ(failure->record, 3);
}

TEST_F(ReadersTest, TitleIsTheFirstItemDecodedFromCodePage932) {
    struct Case {
        std::string bytes;
        std::u16string entry1;
        std::u16string entry2;
    };
    const Case cases[] = {
        {"ABC,DEF\r\n", u"ABC", u"DEF"},
        {"\"A,B\" x,C", u"A,B", u"C"},
        {test::Sjis(u"液状化判定　表ソ") + "," + test::Sjis(u"ｶﾅ"), u"液状化判定　表ソ", u"ｶﾅ"},
        {"  ABC  \r\n\r\n", u"ABC  ", u""},
    };
    for (const Case& c : cases) {
        Write("titl01.txt", c.bytes);
        TextTable title(kTitleEntries);
        ASSERT_EQ(ReadTitleFiles(folder(), title), std::nullopt);
        EXPECT_EQ(title[1], c.entry1);
        EXPECT_EQ(title[2], c.entry2);
    }
}

TEST_F(ReadersTest, TitleWithMoreThan50ItemsFails) {
    std::string fifty_items = "T" + std::string(49, ',') + "Z\r\n";
    Write("titl01.txt", fifty_items);
    TextTable title(kTitleEntries);
    EXPECT_EQ(ReadTitleFiles(folder(), title), std::nullopt);
    EXPECT_EQ(title[1], u"T");
    EXPECT_EQ(title[50], u"Z");

    Write("titl01.txt", "," + fifty_items);
    MaybeFailure failure = ReadTitleFiles(folder(), title);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::TooManyTitleItems);
    EXPECT_EQ(failure->file, "titl01.txt");
}

}  // namespace
}  // namespace kj
