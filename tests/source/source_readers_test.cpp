/*
 * Checks the readers that turn source files into a title, a layer table and depth tables. Each
 * test writes files into a temporary folder, looks them up on disk, and passes the path found,
 * often with a chunk size, to a reader; the lookup therefore has to follow the first write. Items
 * made by Records read "r.i", so a text such as "2.15" shows which record and item it came from.
 * The results are checked for counts, kept rows, places in the file and failures.
 */
#include "source/source_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/source_file.h"
#include "source/source_folder.h"
#include "support/file_bytes.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::FoundFile;
using test::FoundFiles;
using test::Records;
using test::SourceFolder;

using FindSourceFileTest = SourceFolder;

TEST_F(FindSourceFileTest, FolderWithOrWithoutTrailingSeparatorReachesTheSameFiles) {
    Write("X5.txt", Records(2, 11));
    // Appending an empty path adds a trailing separator and changes nothing else.
    const fs::path with_separator = folder() / "";
    const SourceFiles files = FoundFiles(with_separator);
    ASSERT_TRUE(files.x5);
    EXPECT_FALSE(files.x100);
    const Result<DepthTable> x5 = ReadX5Table({files.x5});
    ASSERT_TRUE(x5.ok());
    EXPECT_EQ(x5.value().count, 2);
}

using ReadersTest = SourceFolder;

// Chunk sizes that put chunk borders everywhere, and the ordinary one.
constexpr std::size_t kChunkSizes[] = {1, 7, 64, kDefaultChunkBytes};

TEST_F(ReadersTest, LayerDepthsCountEveryRecordAndKeepTheFirst50) {
    Write("X1.txt", Records(60, 4));
    for (std::size_t chunk : kChunkSizes) {
        const Result<LayerTable> layers = ReadLayerDepths({Found("X1.txt"), chunk});
        ASSERT_TRUE(layers.ok());
        EXPECT_EQ(layers.value().count, 60);
        ASSERT_EQ(layers.value().depths.size(), 50u);
        // The depth is item 2 of a record. Places count from 1 and the vector from 0, so
        // depths[49] comes from record 50.
        EXPECT_EQ(layers.value().depths[0].text, u"1.2");
        EXPECT_EQ(layers.value().depths[49].text, u"50.2");
        EXPECT_EQ(layers.value().depths[49].place, (SourcePlace{"X1.txt", 50, 2}));
    }
}

TEST_F(ReadersTest, CountsRecordsInItemsNotLines) {
    struct Case {
        const char* what;
        std::string bytes;
        int expected;
    };
    // A record here is four items, wherever the lines end: eight items on one line are two
    // records. Blanks count as a record if content follows them, and as none at the end of the
    // file.
    const Case cases[] = {
        {"empty file", "", 0},
        {"only blank lines", "\r\n \r\n\t\x1A", 0},
        {"one record a line", Records(3, 4), 3},
        {"lone LF and lone CR line ends", Records(2, 4, "\n") + Records(1, 4, "\r"), 3},
        {"no line end after the last record", "1,2,3,4\r\n5,6,7,8", 2},
        {"trailing blank lines start no record", Records(2, 4) + "\r\n\r\n  \r\n\x1A", 2},
        {"a blank record before content is one", Records(1, 4) + "\t,\t,\t,\t\r\n" + Records(1, 4),
         3},
        {"two records on one line", "1,2,3,4,5,6,7,8\r\n", 2},
        {"a trailing comma after the last record", "1,2,3,4,", 1},
        {"quoted items hold commas and line ends", "\"1,\r\n\",2,3,4\r\n", 1},
    };
    for (const Case& c : cases) {
        Write("X1.txt", c.bytes);
        for (std::size_t chunk : kChunkSizes) {
            const Result<LayerTable> layers = ReadLayerDepths({Found("X1.txt"), chunk});
            ASSERT_TRUE(layers.ok()) << c.what;
            EXPECT_EQ(layers.value().count, c.expected) << c.what;
            // No case expects more than 3 records, well below the 50 kept, so there is one depth
            // for each record counted.
            EXPECT_EQ(layers.value().depths.size(), static_cast<std::size_t>(c.expected));
        }
    }
}

TEST_F(ReadersTest, X5RecordsOverTwoLinesReadAsOneLineEach) {
    Write("one/X5.txt", Records(3, 11));
    // A line end separates items just as a comma does, so a record of 11 may break after item 5, 3
    // or 10 and give the same items as the one-line file.
    Write("two/X5.txt",
          "1.1,1.2,1.3,1.4,1.5\r\n1.6,1.7,1.8,1.9,1.10,1.11\r\n"
          "2.1,2.2,2.3\r\n2.4,2.5,2.6,2.7,2.8,2.9,2.10,2.11\r\n"
          "3.1,3.2,3.3,3.4,3.5,3.6,3.7,3.8,3.9,3.10\r\n3.11\r\n");
    for (const char* sub : {"one", "two"}) {
        const Result<DepthTable> x5 = ReadX5Table({FoundFile(folder() / sub, "X5.txt"), 5});
        ASSERT_TRUE(x5.ok()) << sub;
        ASSERT_EQ(x5.value().count, 3) << sub;
        ASSERT_EQ(x5.value().rows.size(), 3u);
        EXPECT_EQ(x5.value().rows[2].depth.text, u"3.2");
        EXPECT_EQ(x5.value().rows[2].values[0].text, u"3.3");
        EXPECT_EQ(x5.value().rows[2].values[0].place, (SourcePlace{"X5.txt", 3, 3}));
        EXPECT_EQ(x5.value().rows[2].values[1].text, u"") << "X100's columns stay empty";
        // These are the numbers of item 2, the depth, in each record.
        EXPECT_EQ(x5.value().depths, (std::vector<double>{1.2, 2.2, 3.2}));
    }
}

// Every depth gets its number up to the first beyond a double, which is kept
// for the merge to fail on if it comes to compare it; beyond the 50th record
// only depths are kept.
TEST_F(ReadersTest, DepthTablesKeepNumbersUpToTheFirstBeyondADouble) {
    std::string bytes = Records(60, 11);
    // 1e400 and 2e400 are both above the largest double, about 1.8e308. Two of them show that the
    // first is the one remembered.
    bytes += "61,1e400,3,4,5,6,7,8,9,10,11\r\n62,2e400,3,4,5,6,7,8,9,10,11\r\n";
    Write("X5.txt", bytes);
    const Result<DepthTable> x5 = ReadX5Table({Found("X5.txt")});
    ASSERT_TRUE(x5.ok());
    EXPECT_EQ(x5.value().count, 62);
    EXPECT_EQ(x5.value().rows.size(), 50u);
    // Three sizes differ on purpose of the rules: all 62 records are counted, 50 rows are kept as
    // text, and numbers stop at record 60, just before 1e400.
    EXPECT_EQ(x5.value().depths.size(), 60u);
    EXPECT_EQ(x5.value().depths[59], 60.2);
    EXPECT_EQ(x5.value().beyond_double.text, u"1e400");
    EXPECT_EQ(x5.value().beyond_double.place, (SourcePlace{"X5.txt", 61, 2}));
}

TEST_F(ReadersTest, X100KeepsItemThreeAndFiveValueColumns) {
    Write("X100.txt", Records(52, 44));
    const Result<DepthTable> x100 = ReadX100Table({Found("X100.txt"), 33});
    ASSERT_TRUE(x100.ok());
    EXPECT_EQ(x100.value().count, 52);
    ASSERT_EQ(x100.value().rows.size(), 50u);
    // For X100 the depth is item 3, not item 2 as in X5, so record 2 gives "2.3".
    const PointRow& second = x100.value().rows[1];
    EXPECT_EQ(second.depth.text, u"2.3");
    EXPECT_EQ(second.depth.place, (SourcePlace{"X100.txt", 2, 3}));
    EXPECT_EQ(second.values[0].text, u"") << "X5's column stays empty";
    // Items 15, 18, 19, 22 and 35 fill values 1 to 5. Value 0 belongs to X5, hence the c + 1
    // below.
    const std::u16string values[] = {u"2.15", u"2.18", u"2.19", u"2.22", u"2.35"};
    for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(second.values[c + 1].text, values[c]);
    EXPECT_EQ(second.values[5].place, (SourcePlace{"X100.txt", 2, 35}));
    // Beyond the 50th record only the depth's number is kept.
    ASSERT_EQ(x100.value().depths.size(), 52u);
    EXPECT_EQ(x100.value().depths[1], 2.3);
    EXPECT_EQ(x100.value().depths[51], 52.3);
}

// Records of blanks at the end of a depth file are none: they are neither
// counted nor merged.
TEST_F(ReadersTest, DepthTablesEndBeforeTheBlankEnd) {
    // The blanks would make records if they were not the end of the file: 43 empty items and a tab
    // are one full record of 44, and the 50 line ends after it are a second one plus 6 items of a
    // third, which would be cut short.
    Write("X100.txt", Records(2, 44) + std::string(43, '\n') + "\t\r\n" + std::string(50, '\n'));
    for (std::size_t chunk : kChunkSizes) {
        const Result<DepthTable> x100 = ReadX100Table({Found("X100.txt"), chunk});
        ASSERT_TRUE(x100.ok());
        EXPECT_EQ(x100.value().count, 2);
        EXPECT_EQ(x100.value().rows.size(), 2u);
        EXPECT_EQ(x100.value().depths, (std::vector<double>{1.3, 2.3}));
    }
}

TEST_F(ReadersTest, AbsentFilesReadAsEmpty) {
    // The folder is empty, so no path is found. The readers take a missing path as a file without
    // records, not as a failure.
    const SourceFiles files = FoundFiles(folder());
    EXPECT_EQ(ReadTitle({files.title}).value(), u"");
    EXPECT_EQ(ReadLayerDepths({files.layers}).value().count, 0);
    EXPECT_EQ(ReadX5Table({files.x5}).value().count, 0);
    EXPECT_EQ(ReadX100Table({files.x100}).value().count, 0);
}

TEST_F(ReadersTest, TitleIsTheFirstItemDecodedFromCodePage932) {
    struct Case {
        std::string bytes;
        std::u16string title;
    };
    // Spaces before the title are skipped and those after it kept, while a tab is part of it once
    // content follows. Text after a closing quote is dropped, and a title of 200 bytes is cut to
    // kTitleBytesKept.
    const Case cases[] = {
        {"ABC,DEF\r\n", u"ABC"},
        {"\"A,B\" x,C", u"A,B"},
        {test::Sjis(u"液状化判定　表ソ") + "," + test::Sjis(u"ｶﾅ"), u"液状化判定　表ソ"},
        {"  ABC  \r\n\r\n", u"ABC  "},
        {"\t\r\n", u""},  // only blanks: no record at all
        {"\t\r\nx", u"\t"},
        {std::string(200, 'a'), std::u16string(kTitleBytesKept, u'a')},
    };
    for (const Case& c : cases) {
        Write("titl01.txt", c.bytes);
        // Chunks of one byte split each double-byte character, so decoding must not depend on
        // where a chunk ends.
        for (std::size_t chunk : kChunkSizes) {
            EXPECT_EQ(ReadTitle({Found("titl01.txt"), chunk}).value(), c.title);
        }
    }
}

TEST_F(ReadersTest, TitleWithMoreThan50ItemsFails) {
    // With 49 commas there are 50 items: T, 48 empty ones and Z.
    const std::string fifty_items = "T" + std::string(49, ',') + "Z\r\n";
    Write("TITL01.TXT", fifty_items + "\t\r\n\t");  // blanks after the 50th: no 51st
    EXPECT_EQ(ReadTitle({Found("titl01.txt")}).value(), u"T");

    // The leading comma adds an empty first item and moves Z to place 51. In the other input the
    // tab is item 51, and it counts because x follows it.
    for (const std::string& bytes : {"," + fifty_items, fifty_items + "\t,x"}) {
        Write("TITL01.TXT", bytes);
        const Result<std::u16string> title = ReadTitle({Found("titl01.txt"), 3});
        ASSERT_FALSE(title.ok());
        EXPECT_EQ(title.failure().kind, FailureKind::TooManyTitleItems);
        EXPECT_EQ(title.failure().file, "TITL01.TXT") << "named as found";
        // The title file is limited by items, so the record number here is that of the first item
        // too many.
        EXPECT_EQ(title.failure().record, 51);
    }
}

TEST_F(ReadersTest, FileEndingInsideARecordFailsNamingFileAndRecord) {
    struct Case {
        std::string bytes;
        int record;
    };
    // The first input has two whole records and then 2 of 11 items, so record 3 fails. In the
    // second, the last comma just ends item 10.
    const Case cases[] = {
        {Records(2, 11) + "3.1,3.2\r\n", 3},
        {"1,2,3,4,5,6,7,8,9,10,", 1},  // no byte left for item 11
    };
    for (const Case& c : cases) {
        Write("x5.txt", c.bytes);
        const Result<DepthTable> x5 = ReadX5Table({Found("X5.txt")});
        ASSERT_FALSE(x5.ok());
        EXPECT_EQ(x5.failure().kind, FailureKind::TruncatedRecord);
        // The file was asked for as X5.txt but written in lower case; the failure carries the name
        // on disk.
        EXPECT_EQ(x5.failure().file, "x5.txt");
        EXPECT_EQ(x5.failure().record, c.record);
    }
}

TEST_F(ReadersTest, MoreThan32767RecordsFail) {
    // The blank lines after record 32767 would be the start of one more record if they counted,
    // and the read would fail.
    Write("X1.txt", Records(32767, 4) + "\r\n\t\t\t\r\n");
    EXPECT_EQ(ReadLayerDepths({Found("X1.txt")}).value().count, 32767);

    Write("X1.txt", Records(32768, 4));
    const Result<LayerTable> layers = ReadLayerDepths({Found("X1.txt")});
    ASSERT_FALSE(layers.ok());
    EXPECT_EQ(layers.failure().kind, FailureKind::TooManyRecords);
    EXPECT_EQ(layers.failure().file, "X1.txt");
    // The number is that of the first record over the limit, not the last one allowed.
    EXPECT_EQ(layers.failure().record, 32768);
}

}  // namespace
}  // namespace kj
