/*
 * Builds judgement files in memory from 80-byte records and checks how ExamineDestination classes
 * what stands at a path. The small builders each give one record, and Shaped joins them in file
 * order: title, LAYER header, layer records, POINT header, point records. Cases that must be
 * refused are either foreign text or such a file with its length, a count or a tag spoilt.
 */
#include "output/existing_destination.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

using test::TempDir;
using test::WriteBytes;

// Pads with spaces, and would cut a longer text, so the result is 80 bytes whatever is passed.
std::string Record(std::string text) {
    text.resize(80, ' ');
    return text;
}

// The count is two bytes, high byte first, after the tag and eight spaces: for LAYER and 50 they
// are 0x00 and 0x32 at offsets 13 and 14. The braces build the string from a list of characters,
// so a zero byte is kept.
std::string Header(const char* tag, int count) {
    return Record(tag + std::string(8, ' ') +
                  std::string{static_cast<char>(count / 256), static_cast<char>(count % 256)});
}

std::string Title() {
    return Record("TITLE     site A");
}

// The ten leading spaces leave the place of a tag blank; the depth starts at offset 10.
std::string Value(const std::string& depth) {
    return Record(std::string(10, ' ') + depth);
}

// A file of the loose shape with `layers` layer records and `points` point
// records, each holding `field` as its depth.
std::string Shaped(int layers, int points, const std::string& field = "0000001.50") {
    // Shaped(2, 3) gives 1 + 1 + 2 + 1 + 3 = 8 records, 640 bytes; Shaped(50, 50) gives 103
    // records, 8240 bytes.
    std::string file = Title() + Header("LAYER", layers);
    for (int i = 0; i < layers; ++i) file += Value(field);
    file += Header("POINT", points);
    for (int i = 0; i < points; ++i) file += Value(field);
    return file;
}

struct ShapeCase {
    const char* name;
    std::string bytes;
    ExistingDestination expected;
};

// The question is about the shape alone: values other writers make (negative,
// exponent forms, odd blanks, even text) never make a file "another file".
TEST(ExamineDestination, TellsJudgementFilesByTheirShape) {
    // Some cases leave a single rule to refuse them. Three blank records are as long as Shaped(0,
    // 0), so the length cannot tell them apart. Shaped(51, 0) is 54 records, 4320 bytes, well
    // below the longest file, and its counts match its records, so the limit of 50 has to decide.
    const ShapeCase cases[] = {
        {"empty", "", ExistingDestination::EmptyFile},
        {"bare three records", Shaped(0, 0), ExistingDestination::JudgementFile},
        {"layers and points", Shaped(2, 3), ExistingDestination::JudgementFile},
        {"both sections full", Shaped(50, 50), ExistingDestination::JudgementFile},
        {"negative values", Shaped(1, 1, "00000-1.50"), ExistingDestination::JudgementFile},
        {"exponent form", Shaped(1, 1, "1.5E+20"), ExistingDestination::JudgementFile},
        {"not numbers at all", Shaped(1, 1, "abc"), ExistingDestination::JudgementFile},
        {"spreadsheet", "depth,value\r\n1.5,2\r\n", ExistingDestination::OtherFile},
        {"a source file", "1,1.5,a,1\r\n1,2.5,b,1\r\n", ExistingDestination::OtherFile},
        {"one byte more", Shaped(1, 1) + "x", ExistingDestination::OtherFile},
        {"one byte less", Shaped(1, 1).substr(1), ExistingDestination::OtherFile},
        {"80 bytes of spaces", Record(""), ExistingDestination::OtherFile},
        {"three blank records", std::string(240, ' '), ExistingDestination::OtherFile},
        {"layer count above the records",
         Title() + Header("LAYER", 2) + Value("1") + Header("POINT", 0),
         ExistingDestination::OtherFile},
        {"point count below the records", Shaped(0, 1) + Value("1"),
         ExistingDestination::OtherFile},
        {"a tag where a layer stands",
         Title() + Header("LAYER", 1) + Header("POINT", 0) + Header("POINT", 0),
         ExistingDestination::OtherFile},
        {"no TITLE", Record("NAME") + Header("LAYER", 0) + Header("POINT", 0),
         ExistingDestination::OtherFile},
        {"lower-case tags", Record("title") + Header("layer", 0) + Header("point", 0),
         ExistingDestination::OtherFile},
        {"counts above 50, length agreeing", Shaped(51, 0), ExistingDestination::OtherFile},
        {"longer than any judgement file", Shaped(50, 50) + Record(""),
         ExistingDestination::OtherFile},
    };
    TempDir dir;
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / "out.dat", c.bytes);
        EXPECT_EQ(ExamineDestination(dir / "out.dat"), c.expected);
    }
}

TEST(ExamineDestination, NothingAndFoldersAreNoFiles) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(ExamineDestination(dir / "absent.dat"), ExistingDestination::Absent);
    // Here the parent folder is missing as well, and the answer is still Absent.
    EXPECT_EQ(ExamineDestination(dir / "absent/out.dat"), ExistingDestination::Absent);
    EXPECT_EQ(ExamineDestination(dir / "folder"), ExistingDestination::NotRegularFile);
}

}  // namespace
}  // namespace kj
