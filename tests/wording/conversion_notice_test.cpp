/*
 * Checks the notices a user gets when a conversion ran but left something to tell: source files
 * missing, records cut at 50, or digits lost. Three small builders make the summaries; they nest,
 * each setting its own part and keeping what the inner call set. One test compares the full
 * command line texts and the short window text word for word. The other ignores the wording and
 * measures only the number and width of the window's lines, with long counts and places.
 */
#include "wording/conversion_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/utf8.h"

namespace kj {
namespace {

// With all four files missing the notice changes its wording to say that none of them exist; with
// fewer it lists those that are absent.
const std::vector<std::string> kAllMissing = {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"};

// Records written are the records read, capped at 50 for each kind. Written(73, 12) therefore
// gives 50 layers and 12 points, which means the layers were cut and the points were not.
ConversionSummary Written(int layers_read, int points_merged) {
    ConversionSummary summary;
    summary.layers_read = layers_read;
    summary.layer_records = std::min(layers_read, 50);
    summary.points_merged = points_merged;
    summary.point_records = std::min(points_merged, 50);
    return summary;
}

ConversionSummary Missing(std::vector<std::string> files, ConversionSummary summary = {}) {
    summary.missing_files = std::move(files);
    return summary;
}

// Places the values at records 10, 20, 30 and so on, so the expected text shows which of them were
// named. Values are appended to whatever the given summary already holds.
ConversionSummary Lost(int count, ConversionSummary summary = {}) {
    for (int i = 1; i <= count; ++i) {
        summary.lost_digits.push_back({{"X100.txt", 10 * i, 35}, u"1234567"});
    }
    return summary;
}

struct NoticeCase {
    const char* name;
    ConversionSummary summary;
    std::vector<std::u16string> lines;
    std::u16string window;
};

// The command line gets every line, the window at most two short ones, in
// the order: missing files, the cut, the values that lost digits.
TEST(ConversionNotice, SaysWhatTheUserShouldKnowInOrder) {
    // The rows sit on the limits. Exactly 50 layers are not reported as cut, while 51 points are.
    // Of seven lost values the first five, records 10 to 50, get a line each and a sixth line
    // counts the other 2. The folder appears in the command line text but not in the window's.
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
         {u"X100.txt の 10 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。"},
         u"X100.txt の 10 番目のレコード、35 番目の項目は整数部が欄に入りません。"},
        {"seven values: five named, then the rest counted",
         Lost(7),
         {u"X100.txt の 10 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。",
          u"X100.txt の 20 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。",
          u"X100.txt の 30 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。",
          u"X100.txt の 40 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。",
          u"X100.txt の 50 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。",
          u"ほか 2 件の値も整数部が欄に入りきりません。"},
         u"整数部が欄に入らない値 7 件（X100.txt の 10 番目のレコードから）。"},
        {"all three: the window keeps the first two",
         Lost(1, Missing({"titl01.txt"}, Written(60, 0))),
         {u"変換元フォルダ「/data/site」に titl01.txt がありません。",
          u"ファイルに入るのは各 50 件までのため、X1.txt の 60 件のうち先頭 50 "
          u"件を書き出しました。",
          u"X100.txt の 10 番目のレコード、35 番目の項目の値「1234567」は整数部が欄に入りきらず、"
          u"上の桁を書き出していません。"},
         u"titl01.txt がありません。\nX1.txt 60 件のうち先頭 50 件だけ書き出しました。"},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoticeLines(c.summary, u"/data/site"), c.lines);
        // Compared as UTF-8 so that a failure prints readable text.
        EXPECT_EQ(ToUtf8(WindowNotice(c.summary, u"/data/site")), ToUtf8(c.window));
    }
}

// The status line is about 8,000 twips wide: each line of the window's
// notice fits it in the form's font (a half-width character a column, a
// full-width one two), whatever the counts and places.
TEST(ConversionNotice, WindowLinesFitTheStatusLine) {
    constexpr std::size_t kStatusColumns = 80;
    // Only the first lost value is given a long place, five digits for the record and two for the
    // item, because the window names no other: one value by its full place, several by their count
    // and first record.
    ConversionSummary far_one = Lost(1);
    far_one.lost_digits.front().place = {"X100.txt", 32767, 44};
    ConversionSummary far_many = Lost(400);
    far_many.lost_digits.front().place = {"X100.txt", 32767, 44};
    const ConversionSummary summaries[] = {
        Missing({"titl01.txt", "X1.txt", "X5.txt"}, Written(32767, 65534)),
        Missing(kAllMissing),
        Lost(1, Written(32767, 0)),
        Written(32767, 65534),
        far_one,
        far_many};
    for (const ConversionSummary& summary : summaries) {
        std::u16string notice = WindowNotice(summary, u"/a/folder/with/a/very/long/name/indeed");
        // An empty notice would pass both checks that follow.
        ASSERT_FALSE(notice.empty());
        EXPECT_LE(std::count(notice.begin(), notice.end(), u'\n'), 1);
        // Walks the notice line by line. When no newline is left, find returns npos, min turns
        // that into the size, and start then passes the end. For "ab\ncd" the lines are 0 to 2 and
        // 3 to 5, and start becomes 6, past the size of 5.
        for (std::size_t start = 0; start <= notice.size();) {
            const std::size_t end = std::min(notice.find(u'\n', start), notice.size());
            const std::u16string line = notice.substr(start, end - start);
            // CP932 takes one byte for a half-width character and two for a full-width one, so the
            // byte count is the width in columns.
            EXPECT_LE(EncodeCp932(line).size(), kStatusColumns) << ToUtf8(line);
            start = end + 1;
        }
    }
}

}  // namespace
}  // namespace kj
