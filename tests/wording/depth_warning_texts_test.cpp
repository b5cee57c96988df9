/*
 * Checks the Japanese texts made from DepthWarnings, both for the source files of a conversion and
 * for a judgement file. DepthWarnings keeps a list of warnings to name beside a count for each
 * kind, and the texts draw on both: the list gives the sentences, the counts tell how many more
 * there were. The helpers fill the two by hand, so a case can count more warnings than it names.
 */
#include "wording/depth_warning_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace kj {
namespace {

// The last two arguments matter for Shallower and Equal, which compare with an earlier record; the
// other kinds leave them at 0 and empty.
DepthWarning Warning(DepthWarningKind kind, const char* file, int record, std::u16string depth,
                     int previous_record = 0, std::u16string previous = {}) {
    // The string_view makes this compare characters; == on two const char* would compare
    // addresses.
    const int item = std::string_view(file) == "X100.txt" ? 3 : 2;
    return {kind, {file, record, item}, {std::move(depth)}, previous_record, {std::move(previous)}};
}

// The warnings given, each counted once.
DepthWarnings Named(std::vector<DepthWarning> named) {
    DepthWarnings warnings;
    // The kind's numeric value is the index into counts. Counting comes before the move below,
    // which takes the list's contents away.
    for (const DepthWarning& warning : named) ++warnings.counts[static_cast<int>(warning.kind)];
    warnings.named = std::move(named);
    return warnings;
}

// The expected lines are narrow literals, so the UTF-16 lines are converted before they are
// compared.
std::vector<std::string> Utf8(const std::vector<std::u16string>& lines) {
    std::vector<std::string> utf8;
    for (const std::u16string& line : lines) utf8.push_back(ToUtf8(line));
    return utf8;
}

// Comes once at the end whenever there is a warning, whatever its kind; with no warnings there are
// no lines at all.
constexpr char kCheck[] = "Kalvor V4 のデータを確認してください。";

// Each warning names the file, the record and the depths as written; of a
// kind five are named, the rest counted; what to do comes last.
TEST(DepthWarningTexts, NameEachDepthAsWrittenThenSayWhatToDo) {
    using K = DepthWarningKind;
    // Filled by hand because Named would set the count to the length of the list, 5, and this case
    // needs 7.
    DepthWarnings seven_shallower = Named({});
    // Records 2 and 3 fall in X1.txt and 4 to 6 in X5.txt: the limit of five holds for the kind,
    // not for each file.
    for (int r = 2; r <= 6; ++r) {
        seven_shallower.named.push_back(
            Warning(K::Shallower, r < 4 ? "X1.txt" : "X5.txt", r, u"1", r - 1, u"2"));
    }
    // Seven counted less five named gives the two that the line for the rest must report.
    seven_shallower.counts[static_cast<int>(K::Shallower)] = 7;
    // In the case with each kind, the full lines are sorted by kind, with Shallower first though
    // it was given last. The short form does not sort: it gives the total, 6, and the first
    // warning as given, record 1 of X1.txt. A blank depth reads differently in X1.txt and X5.txt.
    // In the last case 256 characters are held of a depth 300 long; 32 are shown, and the length
    // told is 300.
    const struct {
        const char* name;
        DepthWarnings warnings;
        std::vector<std::string> lines;
        std::string in_short;
    } cases[] = {
        {"none", {}, {}, ""},
        {"one shallower",
         Named({Warning(K::Shallower, "X5.txt", 12, u"3.5", 11, u"4.0")}),
         {"X5.txt の 12 番目のレコードの深度「3.5」は、11 番目のレコードの「4.0」より浅く"
          "なっています。",
          kCheck},
         "X5.txt の 12 番目のレコードの深度が前より浅くなっています。"},
        {"each kind, in the order of their harm",
         Named({Warning(K::Negative, "X1.txt", 1, u"-0.5"), Warning(K::Blank, "X1.txt", 2, u""),
                Warning(K::Blank, "X5.txt", 3, u""), Warning(K::NotANumber, "X5.txt", 5, u"abc"),
                Warning(K::Equal, "X100.txt", 4, u"2.00", 3, u"2"),
                Warning(K::Shallower, "X100.txt", 9, u"1", 7, u"1.5")}),
         {"X100.txt の 9 番目のレコードの深度「1」は、7 番目のレコードの「1.5」より浅く"
          "なっています。",
          "X1.txt の 2 番目のレコードの深度が空欄です。深度のない層になります。",
          "X5.txt の 3 番目のレコードの深度が空欄です。深度を並べるときは 0 とみなされます。",
          "X5.txt の 5 番目のレコードの深度「abc」は数値ではありません。0 とみなされます。",
          "X1.txt の 1 番目のレコードの深度「-0.5」は負の値です。",
          "X100.txt の 4 番目のレコードの深度「2.00」は、3 番目のレコードの「2」と同じです。",
          kCheck},
         "深度に確認の要る所 6 件（X1.txt の 1 番目のレコードから）。"},
        {"seven of a kind over two files: five named, two counted",
         seven_shallower,
         {"X1.txt の 2 番目のレコードの深度「1」は、1 番目のレコードの「2」より浅くなっています。",
          "X1.txt の 3 番目のレコードの深度「1」は、2 番目のレコードの「2」より浅くなっています。",
          "X5.txt の 4 番目のレコードの深度「1」は、3 番目のレコードの「2」より浅くなっています。",
          "X5.txt の 5 番目のレコードの深度「1」は、4 番目のレコードの「2」より浅くなっています。",
          "X5.txt の 6 番目のレコードの深度「1」は、5 番目のレコードの「2」より浅くなっています。",
          "ほか 2 件のレコードでも、深度が前より浅くなっています。", kCheck},
         "深度に確認の要る所 7 件（X1.txt の 2 番目のレコードから）。"},
        {"a depth too long to show whole",
         Named({{K::NotANumber, {"X5.txt", 2, 2}, {std::u16string(256, u'x'), 300}}}),
         {"X5.txt の 2 番目のレコードの深度「" + std::string(32, 'x') +
              "…（300 文字）」は数値ではありません。0 とみなされます。",
          kCheck},
         "X5.txt の 2 番目のレコードの深度が数値ではありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(DepthWarningLines(c.warnings)), c.lines);
        EXPECT_EQ(ToUtf8(ShortDepthWarnings(c.warnings)), c.in_short);
    }
}

// A judgement file's warnings name the section and the record's number in
// it, as show's tables number them.
TEST(DepthWarningTexts, AJudgementFileIsToldBySectionAndNumber) {
    using K = DepthWarningKind;
    // Built directly, since a section name takes the file's place and there is no item number,
    // hence the 0.
    const DepthWarnings warnings =
        Named({{K::Shallower, {"LAYER", 3, 0}, {u"0000001.00"}, 2, {u"0000002.00"}},
               {K::Blank, {"POINT", 4, 0}, {u""}},
               {K::NotANumber, {"POINT", 5, 0}, {u"001E+15.00"}}});
    // The closing line differs from kCheck: it points to the data this file was made from.
    EXPECT_EQ(Utf8(JudgementDepthWarningLines(warnings)),
              (std::vector<std::string>{
                  "LAYER の No.3 の深度「0000001.00」は、No.2 の「0000002.00」より浅くなって"
                  "います。",
                  "POINT の No.4 の深度が空欄です。",
                  "POINT の No.5 の深度「001E+15.00」は固定小数点の数値ではありません。",
                  "このファイルの元のデータを確認してください。"}));
    // One warning worded alone gets its sentence without the closing line. Index 1 is the blank
    // depth at POINT 4.
    EXPECT_EQ(ToUtf8(JudgementDepthWarningText(warnings.named[1])),
              "POINT の No.4 の深度が空欄です。");
}

}  // namespace
}  // namespace kj
