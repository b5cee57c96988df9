#include "output/judgement_file_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/judgement_records.h"
#include "support/file_bytes.h"
#include "text/trim.h"
#include "wording/judgement_file_texts.h"

namespace kj {
namespace {

using test::Sjis;

SourceText Text(std::u16string text) {
    return {std::move(text), {}};
}

PointRow Point(std::u16string depth, std::array<std::u16string, 6> values) {
    PointRow row{Text(std::move(depth)), {}};
    for (size_t c = 0; c < values.size(); ++c) row.values[c] = Text(std::move(values[c]));
    return row;
}

// A well-formed file: a Japanese title, two layers, two points.
std::string ValidFile() {
    RecordBuffer file;
    WriteTitleRecord(file, u"液状化 test");
    EXPECT_FALSE(WriteLayerSection(file, 2, {Text(u"1.5"), Text(u"3")}));
    EXPECT_FALSE(WritePointSection(file, 2,
                                   {Point(u"1", {u"0.5", u"", u"", u"", u"", u""}),
                                    Point(u"2.5", {u"", u"1", u"2", u"3", u"4", u"0.25"})}));
    return file.bytes();
}

std::string Record(std::string tag_and_rest) {
    tag_and_rest.resize(80, ' ');
    return tag_and_rest;
}

std::string Header(const char* tag, int high, int low) {
    return Record(tag + std::string(8, ' ') +
                  std::string{static_cast<char>(high), static_cast<char>(low)});
}

const JudgementFileError& ErrorOf(const JudgementFileReading& reading) {
    static const JudgementFileError kNone{};
    EXPECT_TRUE(std::holds_alternative<JudgementFileError>(reading)) << "the file was accepted";
    return std::holds_alternative<JudgementFileError>(reading)
               ? std::get<JudgementFileError>(reading)
               : kNone;
}

TEST(JudgementFileReader, ReadsBackWhatTheWriterWrote) {
    const auto reading = ReadJudgementFile(ValidFile());
    ASSERT_TRUE(std::holds_alternative<JudgementFileContents>(reading));
    const auto& contents = std::get<JudgementFileContents>(reading);
    EXPECT_EQ(contents.title, u"液状化 test");
    EXPECT_EQ(contents.layer_depths, (std::vector<std::u16string>{u"0000001.50", u"0000003.00"}));
    ASSERT_EQ(contents.points.size(), 2u);
    EXPECT_EQ(contents.points[0].depth, u"0000001.00");
    EXPECT_EQ(contents.points[0].values,
              (std::array<std::u16string, 6>{u"0000000.50", u"", u"", u"", u"", u""}));
    EXPECT_EQ(contents.points[1].values[0], u"");
    EXPECT_EQ(contents.points[1].values[5], u"000000.250");
}

TEST(JudgementFileReader, AcceptsATitleCutInsideADoubleByteCharacter) {
    // Older writers put the lead byte of a character into column 50.
    std::string bytes = ValidFile();
    bytes.replace(10, 40, std::string(39, 'a') + "\x88");
    const auto reading = ReadJudgementFile(bytes);
    ASSERT_TRUE(std::holds_alternative<JudgementFileContents>(reading));
    EXPECT_EQ(std::get<JudgementFileContents>(reading).title, std::u16string(39, u'a') + u"\uFFFD");
}

struct Malformed {
    const char* name;
    std::function<std::string()> bytes;
    JudgementFileProblem problem;
    std::int64_t offset, record;
    std::string tag;
    std::int64_t expected, found;
};

const std::string kTitle = Record("TITLE");
const std::string kLayer = Record(std::string(10, ' ') + "0000001.00");

TEST(JudgementFileReader, SaysWhatIsWrongAndWhere) {
    using P = JudgementFileProblem;
    const Malformed cases[] = {
        {"cut short", [] { return ValidFile().substr(0, 479); }, P::LengthNotWholeRecords, 400, 6,
         "", 0, 479},
        {"empty", [] { return std::string(); }, P::TooFewRecords, 0, 1, "", 0, 0},
        {"two records", [] { return kTitle + Header("LAYER", 0, 0); }, P::TooFewRecords, 160, 3, "",
         0, 2},
        {"no TITLE", [] { return "TITEL" + ValidFile().substr(5); }, P::MissingTag, 0, 1, "TITLE",
         0, 0},
        {"no LAYER", [] { return kTitle + Header("POINT", 0, 0) + Header("POINT", 0, 0); },
         P::MissingTag, 80, 2, "LAYER", 0, 0},
        {"51 layers", [] { return kTitle + Header("LAYER", 0, 51) + Header("POINT", 0, 0); },
         P::CountAboveLimit, 93, 2, "LAYER", 51, 0},
        {"high byte", [] { return kTitle + Header("LAYER", 1, 0) + Header("POINT", 0, 0); },
         P::CountAboveLimit, 93, 2, "LAYER", 256, 0},
        {"layer count too high",
         [] { return kTitle + Header("LAYER", 0, 3) + kLayer + kLayer + Header("POINT", 0, 0); },
         P::CountMismatch, 93, 2, "LAYER", 3, 2},
        {"layer count too low",
         [] { return kTitle + Header("LAYER", 0, 1) + kLayer + kLayer + Header("POINT", 0, 0); },
         P::CountMismatch, 93, 2, "LAYER", 1, 2},
        {"no POINT", [] { return kTitle + Header("LAYER", 0, 2) + kLayer + kLayer; }, P::MissingTag,
         320, 5, "POINT", 0, 0},
        {"POINT misspelt", [] { return kTitle + Header("LAYER", 0, 0) + Header("PIONT", 0, 0); },
         P::MissingTag, 160, 3, "POINT", 0, 0},
        {"point count too high",
         [] {
             return ValidFile().substr(0, 320) + Header("POINT", 0, 3) + ValidFile().substr(400);
         },
         P::CountMismatch, 333, 5, "POINT", 3, 2},
        {"trailing record", [] { return ValidFile() + kLayer; }, P::TrailingRecords, 560, 8, "", 0,
         1},
        {"title column 51",
         [] {
             std::string b = ValidFile();
             b[50] = 'x';
             return b;
         },
         P::NonBlankColumn, 50, 1, "", 0, 'x'},
        {"header column 16",
         [] {
             std::string b = ValidFile();
             b[95] = '\0';
             return b;
         },
         P::NonBlankColumn, 95, 2, "", 0, 0},
        {"layer column 21",
         [] {
             std::string b = ValidFile();
             b[180] = '0';
             return b;
         },
         P::NonBlankColumn, 180, 3, "", 0, '0'},
        {"point column 1",
         [] {
             std::string b = ValidFile();
             b[400] = '\xFF';
             return b;
         },
         P::NonBlankColumn, 400, 6, "", 0, 0xFF},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        const JudgementFileReading reading = ReadJudgementFile(c.bytes());
        const JudgementFileError& error = ErrorOf(reading);
        EXPECT_EQ(error.problem, c.problem);
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_EQ(error.record, c.record);
        EXPECT_EQ(error.tag, c.tag);
        EXPECT_EQ(error.expected, c.expected);
        EXPECT_EQ(error.found, c.found);
        EXPECT_NE(DescribeJudgementFileError(error).find(u"オフセット"), std::u16string::npos);
    }
}

TEST(JudgementFileReader, DescribesTheFaultInJapanese) {
    JudgementFileError error;
    error.problem = JudgementFileProblem::CountMismatch;
    error.offset = 93;
    error.record = 2;
    error.tag = "LAYER";
    error.expected = 3;
    error.found = 2;
    EXPECT_EQ(DescribeJudgementFileError(error),
              u"LAYER セクションのレコード数は 3 ですが、続くレコードは 2 件です"
              u"（2 番目のレコード、オフセット 93）。");
    error.problem = JudgementFileProblem::NonBlankColumn;
    error.offset = 180;
    error.record = 3;
    error.found = 0x30;
    EXPECT_EQ(DescribeJudgementFileError(error),
              u"空白であるべき 21 桁目に 0x30 があります（3 番目のレコード、オフセット 180）。");
}

// A number field may hold what any writer of these files makes of a number,
// negative and exponent forms included; anything else is a fault at its
// record and column, never a value to print or to hand to a spreadsheet.
TEST(JudgementFileReader, NumberFieldsHoldOnlyWhatWritersMake) {
    const char* const accepted[] = {
        "0000001.50", "-000001.50", "00000-1.50", "+000001.50", "001E+15.00",
        "0000001.5E", "000001.5E+", "1.5e-05   ", "   0000012", "          ",
    };
    for (const char* field : accepted) {
        SCOPED_TRACE(field);
        std::string bytes = ValidFile();
        bytes.replace(420, 10, field);  // the first value of the first point
        const auto reading = ReadJudgementFile(bytes);
        ASSERT_TRUE(std::holds_alternative<JudgementFileContents>(reading));
        EXPECT_EQ(std::get<JudgementFileContents>(reading).points[0].values[0],
                  Trim(std::u16string(field, field + 10)));
    }

    struct Rejected {
        const char* field;
        int at;  // 0-based within the field
    } const rejected[] = {
        {"=1+2      ", 0},
        {"0000001+20", 7},
        {"00001.5.00", 7},
        {"0000[2J0", 4},
        {"00 0001.50", 2},
        {"-         ", 0},
        {"0000E+5.00", 4},
        {"0001E5E.00", 6},
        {"ï¼"
         "1.0000000",
         0},
        {"1,5       ", 1},
        {"0000001.5	", 9},
    };
    for (const Rejected& c : rejected) {
        SCOPED_TRACE(c.field);
        for (const std::int64_t field_offset : {std::int64_t{170}, std::int64_t{420}}) {
            std::string bytes = ValidFile();
            bytes.replace(static_cast<size_t>(field_offset), 10, std::string(c.field, 10));
            const JudgementFileReading reading = ReadJudgementFile(bytes);
            const JudgementFileError& error = ErrorOf(reading);
            EXPECT_EQ(error.problem, JudgementFileProblem::NotANumber);
            EXPECT_EQ(error.offset, field_offset + c.at);
            EXPECT_EQ(error.record, field_offset / 80 + 1);
            EXPECT_EQ(error.found, static_cast<unsigned char>(c.field[c.at]));
        }
    }

    JudgementFileError error;
    error.problem = JudgementFileProblem::NotANumber;
    error.offset = 420;
    error.record = 6;
    error.found = '=';
    EXPECT_EQ(DescribeJudgementFileError(error),
              u"21〜30 桁目の数値の欄の 21 桁目に、数値には使われない 0x3D があります"
              u"（6 番目のレコード、オフセット 420）。");
}

// Every cut and every single-byte change of a file is answered, never crashes.
TEST(JudgementFileReader, SurvivesEveryCutAndByteChange) {
    const std::string valid = ValidFile();
    for (size_t length = 0; length <= valid.size(); ++length) {
        ReadJudgementFile(valid.substr(0, length));
    }
    for (size_t at = 0; at < valid.size(); ++at) {
        for (char byte : {'\0', '\x32', '\xFF', 'P', ' '}) {
            std::string changed = valid;
            changed[at] = byte;
            ReadJudgementFile(changed);
        }
    }
}

}  // namespace
}  // namespace kj
