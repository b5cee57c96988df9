/*
 * Turns a ConversionSummary into the notice that follows a successful conversion, in two forms:
 * NoticeLines gives full sentences, WindowNotice short ones. Both go through missing files, cut
 * records and lost digits in that order, and in the window the order also decides which line is
 * dropped. They share the tests NoneFound, LayersCut and PointsCut, so the two forms agree on what
 * happened. The cut lines and the short lost-digits line rely on the caller having checked that
 * there is something to tell.
 */
#include "wording/conversion_notice.h"

#include <cstddef>
#include <string_view>

#include "output/judgement_layout.h"
#include "wording/message_format.h"

namespace kj {
namespace {

// The user's list of values that lost digits names this many; the rest are
// counted.
constexpr std::size_t kLostDigitsNamed = 5;

std::u16string Names(const std::vector<std::string>& files) {
    std::u16string names;
    for (const std::string& file : files) {
        if (!names.empty()) names += u"、";
        // Each byte becomes one UTF-16 unit, which is right only for ASCII names such as X1.txt.
        names += std::u16string(file.begin(), file.end());
    }
    return names;
}

// Every source file missing: the folder gave only the bare judgement file.
bool NoneFound(const ConversionSummary& summary) {
    // The 4 has to match the number of source files a conversion looks for; with three missing,
    // the ordinary wording is used.
    return summary.missing_files.size() == 4;
}

std::u16string MissingLine(const ConversionSummary& summary, std::u16string_view folder) {
    const std::u16string where = u"変換元フォルダ" + Quoted(folder) + u"に ";
    if (NoneFound(summary)) return where + Names(summary.missing_files) + u" のどれもありません。";
    return where + Names(summary.missing_files) + u" がありません。";
}

std::u16string ShortMissingLine(const ConversionSummary& summary) {
    if (NoneFound(summary)) return Names(summary.missing_files) + u" のどれもありません。";
    return Names(summary.missing_files) + u" がありません。";
}

// Compares the records read with those written: 60 against 50 is a cut, 50 against 50 is not.
bool LayersCut(const ConversionSummary& summary) {
    return summary.layers_read > summary.layer_records;
}

bool PointsCut(const ConversionSummary& summary) {
    return summary.points_merged > summary.point_records;
}

// Needs at least one cut, or the sentence would name nothing. With 60 layers and 70 merged points,
// each cut to 50, both parts appear, joined by "、"; with one cut, only its own part does.
std::u16string CutLine(const ConversionSummary& summary) {
    std::u16string parts;
    if (LayersCut(summary)) {
        parts = u"X1.txt の " + Number(summary.layers_read) + u" 件のうち先頭 " +
                Number(summary.layer_records) + u" 件";
    }
    if (PointsCut(summary)) {
        if (!parts.empty()) parts += u"、";
        parts += u"X5 と X100 を合わせた " + Number(summary.points_merged) + u" 件のうち先頭 " +
                 Number(summary.point_records) + u" 件";
    }
    return u"ファイルに入るのは各 " + Number(kMaxSectionRecords) + u" 件までのため、" + parts +
           u"を書き出しました。";
}

// The last return takes a cut of the points for granted, so this too may be called only when
// LayersCut or PointsCut holds.
std::u16string ShortCutLine(const ConversionSummary& summary) {
    const std::u16string head = u"先頭 " + Number(kMaxSectionRecords) + u" 件だけ書き出しました";
    if (LayersCut(summary) && PointsCut(summary)) {
        return head + u"（X1.txt " + Number(summary.layers_read) + u" 件、X5 と X100 " +
               Number(summary.points_merged) + u" 件）。";
    }
    if (LayersCut(summary))
        return u"X1.txt " + Number(summary.layers_read) + u" 件のうち" + head + u"。";
    return u"X5 と X100 " + Number(summary.points_merged) + u" 件のうち" + head + u"。";
}

std::u16string PlaceOf(const LostDigits& lost) {
    // The file name may be a null pointer, from which a string_view must not be built; an empty
    // name stands in for it.
    const std::string_view file = lost.place.file ? lost.place.file : "";
    return SourcePlaceText(std::u16string(file.begin(), file.end()), lost.place.record,
                           lost.place.item);
}

// Seven lost values give five lines of their own and a sixth that counts the other 2. Exactly five
// give no counting line, and none adds nothing.
void AddLostDigitsLines(const ConversionSummary& summary, std::vector<std::u16string>& lines) {
    const std::vector<LostDigits>& lost = summary.lost_digits;
    for (std::size_t i = 0; i < lost.size() && i < kLostDigitsNamed; ++i) {
        lines.push_back(PlaceOf(lost[i]) + u"の値" + Quoted(lost[i].value) +
                        u"は整数部が欄に入りきらず、上の桁を書き出していません。");
    }
    if (lost.size() > kLostDigitsNamed) {
        lines.push_back(u"ほか " +
                        Number(static_cast<std::int64_t>(lost.size() - kLostDigitsNamed)) +
                        u" 件の値も整数部が欄に入りきりません。");
    }
}

// The list must not be empty, since front() is undefined then; WindowNotice tests this first. A
// single value is named by its full place, several by their number and the first one's place.
std::u16string ShortLostDigitsLine(const ConversionSummary& summary) {
    const std::vector<LostDigits>& lost = summary.lost_digits;
    if (lost.size() == 1) return PlaceOf(lost.front()) + u"は整数部が欄に入りません。";
    const SourcePlace& first = lost.front().place;
    const std::string_view file = first.file ? first.file : "";
    // Item 0 stands for no item, so the place ends at the record.
    return u"整数部が欄に入らない値 " + Number(static_cast<std::int64_t>(lost.size())) + u" 件（" +
           SourcePlaceText(std::u16string(file.begin(), file.end()), first.record, 0) + u"から）。";
}

}  // namespace

std::vector<std::u16string> NoticeLines(const ConversionSummary& summary,
                                        const std::u16string& source_folder) {
    std::vector<std::u16string> lines;
    if (!summary.missing_files.empty()) lines.push_back(MissingLine(summary, source_folder));
    if (LayersCut(summary) || PointsCut(summary)) lines.push_back(CutLine(summary));
    // Called without a test because it adds no line for an empty list.
    AddLostDigitsLines(summary, lines);
    return lines;
}

std::u16string WindowNotice(const ConversionSummary& summary, const std::u16string&) {
    // The status line has room for two lines under the success text: the
    // two most important things, each short enough to read at a glance.
    std::vector<std::u16string> lines;
    if (!summary.missing_files.empty()) lines.push_back(ShortMissingLine(summary));
    if (LayersCut(summary) || PointsCut(summary)) lines.push_back(ShortCutLine(summary));
    if (!summary.lost_digits.empty()) lines.push_back(ShortLostDigitsLine(summary));
    std::u16string notice;
    // When all three kinds of line are present, the lost digits are the one left out. The line
    // break goes before the second line, so a single line has none at its end.
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
        if (i > 0) notice += u"\n";
        notice += lines[i];
    }
    return notice;
}

}  // namespace kj
