/*
 * Checks how a ConversionSummary is put into Japanese: full lines, a short form for one line, the
 * strict refusal and the text of the warning box. No conversion runs; small builders fill the
 * summary by hand. Each builder except Written takes a summary and returns it with one finding
 * added, so nested calls make a combined case. Written starts from an empty summary and therefore
 * has to be the innermost call.
 */
#include "wording/conversion_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/utf8.h"

namespace kj {
namespace {

// With these four missing, the notice says that none of them exist; with fewer missing, it lists
// the ones that are. The names appear in the text in this order.
const std::vector<std::string> kAllMissing = {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"};

// The written counts stop at 50 while the read counts do not, and the difference is what makes a
// cut. Written(73, 12) reads 73 layers and writes 50, so layers are cut; Written(50, 51) cuts one
// point and no layer.
ConversionSummary Written(int layers_read, int points_merged) {
    ConversionSummary summary;
    summary.layers_read = layers_read;
    summary.layer_records = std::min(layers_read, 50);
    summary.points_merged = points_merged;
    summary.point_records = std::min(points_merged, 50);
    return summary;
}

// Replaces the list of missing files and leaves the other findings in the summary as they were.
ConversionSummary Missing(std::vector<std::string> files, ConversionSummary summary = {}) {
    summary.missing_files = std::move(files);
    return summary;
}

ConversionSummary Lost(int count, ConversionSummary summary = {}) {
    for (int i = 1; i <= count; ++i) {
        // Value i sits in record 10 * i, item 35, so Lost(7) gives records 10 to 70. The record,
        // item and digits have to agree with LostLine below.
        summary.lost_digits.push_back({{"X100.txt", 10 * i, 35}, u"1234567"});
    }
    return summary;
}

ConversionSummary TitleCut(std::u16string written, ConversionSummary summary = {}) {
    // This is the title as already cut, not the full one. The longest used here fills the field:
    // at two bytes for a Japanese character and one for the others, 4+1+4+1+12+1+10+1+6 = 40. An
    // empty string brings no title line.
    summary.title_written = std::move(written);
    return summary;
}

// One depth of X5.txt shallower than the one before it.
ConversionSummary Shallower(ConversionSummary summary = {}) {
    // The list holds the warnings to be named and counts holds the totals for each kind, so both
    // have to be filled. Here record 12 has depth 3.5 after 4.0 in record 11.
    summary.depth_warnings.named.push_back(
        {DepthWarningKind::Shallower, {"X5.txt", 12, 2}, {u"3.5"}, 11, {u"4.0"}});
    summary.depth_warnings.counts[static_cast<int>(DepthWarningKind::Shallower)] = 1;
    return summary;
}

constexpr char16_t kShallowerLine[] =
    u"X5.txt の 12 番目のレコードの深度「3.5」は、11 番目のレコードの「4.0」より浅くなって"
    u"います。";
// Closes the depth lines and comes before the lost digits, since it speaks of the depths alone.
constexpr char16_t kCheckLine[] = u"Kalvor V4 のデータを確認してください。";

std::u16string LostLine(int record) {
    return u"X100.txt の " + FromUtf8(std::to_string(record)) +
           u" 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
           u"上の桁を書き出していません。";
}

// One summary with both of its forms: lines in full, and in_short with the parts run together
// without line breaks.
struct NoticeCase {
    const char* name;
    ConversionSummary summary;
    std::vector<std::u16string> lines;
    std::u16string in_short;
};

// Every line for the command line and the warning box, the same parts in
// few words for a batch's line; wrong values first, then the cut, the title,
// the files missing.
TEST(ConversionNotice, SaysWhatTheUserShouldKnowInOrder) {
    // The short form leaves out the folder and the lost value itself. It also regroups: with both
    // lists cut it says 50 once and puts 73 and 120 in brackets, and seven lost values become a
    // count with the first record, 10. The combined cases show that the order follows the kind of
    // finding, not the order in which the builders were called.
    const NoticeCase cases[] = {
        {"nothing to tell", Written(12, 17), {}, u""},
        {"no source file at all",
         Missing(kAllMissing),
         {u"変換元フォルダ「/data/site」に titl01.txt、X1.txt、X5.txt、X100.txt "
          u"のどれもありません。"},
         u"titl01.txt、X1.txt、X5.txt、X100.txt のどれもありません。"},
        {"some missing",
         Missing({"X5.txt", "X100.txt"}, Written(3, 0)),
         {u"変換元フォルダ「/data/site」に X5.txt、X100.txt がありません。"},
         u"X5.txt、X100.txt がありません。"},
        {"layers cut",
         Written(73, 12),
         {u"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 "
          u"件を書き出しました。"},
         u"X1.txt 73 件のうち先頭 50 件だけ書き出しました。"},
        {"both cut",
         Written(73, 120),
         {u"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 件、X5 と X100 "
          u"を合わせた 120 件のうち先頭 50 件を書き出しました。"},
         u"先頭 50 件だけ書き出しました（X1.txt 73 件、X5 と X100 120 件）。"},
        {"points cut, exactly 50 layers",
         Written(50, 51),
         {u"ファイルに入るのは各 50 件までのため、X5 と X100 を合わせた 51 件のうち先頭 50 "
          u"件を書き出しました。"},
         u"X5 と X100 51 件のうち先頭 50 件だけ書き出しました。"},
        {"one value lost digits",
         Lost(1),
         {LostLine(10)},
         u"X100.txt の 10 番目のレコード、35 番目の項目は整数部が欄に入りません。"},
        {"seven values: five named, then the rest counted",
         Lost(7),
         {LostLine(10), LostLine(20), LostLine(30), LostLine(40), LostLine(50),
          u"ほか 2 件の値も整数部が欄に入りきりません。"},
         u"整数部が欄に入らない値 7 件（X100.txt の 10 番目のレコードから）。"},
        {"the title cut",
         TitleCut(u"現場 No.7 大規模造成地 液状化判定 第二次"),
         {u"タイトルの欄に入るのは 40 バイトまでのため、先頭の「現場 No.7 大規模造成地 "
          u"液状化判定 第二次」だけを書き出しました。"},
         u"タイトルは先頭 40 バイトだけ書き出しました。"},
        {"a site of 73 layers, X100.txt missing, a value too wide and a long title",
         TitleCut(u"現場 No.7 大規", Lost(1, Missing({"X100.txt"}, Written(73, 40)))),
         {LostLine(10),
          u"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 "
          u"件を書き出しました。",
          u"タイトルの欄に入るのは 40 バイトまでのため、先頭の「現場 No.7 "
          u"大規」だけを書き出しました。",
          u"変換元フォルダ「/data/site」に X100.txt がありません。"},
         u"X100.txt の 10 番目のレコード、35 番目の項目は整数部が欄に入りません。"
         u"X1.txt 73 件のうち先頭 50 件だけ書き出しました。"
         u"タイトルは先頭 40 バイトだけ書き出しました。X100.txt がありません。"},
        {"depths that look wrong come first, the lost digits after them",
         Shallower(Lost(1, Missing({"X100.txt"}, Written(73, 40)))),
         {kShallowerLine, kCheckLine, LostLine(10),
          u"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 "
          u"件を書き出しました。",
          u"変換元フォルダ「/data/site」に X100.txt がありません。"},
         u"X5.txt の 12 番目のレコードの深度が前より浅くなっています。"
         u"X100.txt の 10 番目のレコード、35 番目の項目は整数部が欄に入りません。"
         u"X1.txt 73 件のうち先頭 50 件だけ書き出しました。X100.txt がありません。"},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is passed in because the summary does not hold it; only the lines on missing
        // files use it.
        EXPECT_EQ(NoticeLines(c.summary, u"/data/site"), c.lines);
        EXPECT_EQ(ToUtf8(ShortNotice(c.summary)), ToUtf8(c.in_short));
    }
}

// A strict run that refused tells the wrong values alone, not what was
// merely left out, then that it wrote nothing.
TEST(ConversionNotice, AStrictRefusalTellsTheWrongValuesAlone) {
    // The same summary as the last case above, which there also gives a line for the 73 layers cut
    // to 50 and one for the missing X100.txt. Both must be absent here.
    const ConversionSummary summary = Shallower(Lost(1, Missing({"X100.txt"}, Written(73, 40))));
    EXPECT_EQ(WrongValueLines(summary),
              (std::vector<std::u16string>{kShallowerLine, kCheckLine, LostLine(10)}));
    EXPECT_EQ(ToUtf8(ShortWrongValues(summary)),
              ToUtf8(u"X5.txt の 12 番目のレコードの深度が前より浅くなっています。"
                     u"X100.txt の 10 番目のレコード、35 番目の項目は整数部が欄に入りません。"));
    // The refusal is made from the destination path alone, so the caller has to put it after the
    // wrong values.
    EXPECT_EQ(ToUtf8(StrictRefusalText("out/No.7.dat")),
              ToUtf8(u"--strict のため、変換先ファイル「out/No.7.dat」は書き出していません。"));
}

// The box names the file written, then holds the lines as they are, up to
// twelve; beyond, it counts the rest.
TEST(ConversionNotice, TheBoxNamesTheFileAndCountsLinesPastTheTwelfth) {
    // The head ends with a line break and each line after it starts with one, which leaves an
    // empty line between them.
    const std::u16string head =
        u"「C:\\OUT\\No.7.dat」を書き出しました。次の点に注意してください。\n";
    std::vector<std::u16string> lines;
    std::u16string twelve;
    // Fifteen lines are made but the expected text takes in the first twelve, so the last case has
    // 15 - 12 = 3 left to count.
    for (int i = 1; i <= 15; ++i) {
        lines.push_back(u"line " + FromUtf8(std::to_string(i)));
        if (i <= 12) twelve += u"\nline " + FromUtf8(std::to_string(i));
    }
    // Exactly twelve lines is the edge: they all fit, and no count of the rest may follow.
    const struct {
        const char* name;
        std::vector<std::u16string> lines;
        std::u16string text;
    } cases[] = {
        {"two lines", {u"one", u"two"}, head + u"\none\ntwo"},
        {"twelve lines, all shown", {lines.begin(), lines.begin() + 12}, head + twelve},
        {"fifteen lines", lines, head + twelve + u"\nほか 3 件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUtf8(NoticeBoxText(u"C:\\OUT\\No.7.dat", c.lines)), ToUtf8(c.text));
    }
}

}  // namespace
}  // namespace kj
