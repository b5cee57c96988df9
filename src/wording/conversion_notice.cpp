/*
 * Turns a ConversionSummary into the remarks that accompany a conversion, either as full lines or
 * as a few words on one line. A table of NoticePart entries drives both forms: Lines and InShort
 * walk it in order, ask each entry whether it has something to tell, and only then call its
 * wording functions. The wrong-value functions walk just the first two entries of the same table,
 * so its order fixes both what the user reads first and what a strict refusal names. NoticeBoxText
 * then fits finished lines into a box of limited length.
 */
#include "wording/conversion_notice.h"

#include <cstddef>
#include <span>
#include <utility>

#include "output/judgement_layout.h"
#include "wording/depth_warning_texts.h"
#include "wording/message_format.h"

namespace kj {
namespace {

// The user's list of values that lost digits names this many; the rest are
// counted.
constexpr std::size_t kLostDigitsNamed = 5;

// A warning box shows this many of the notice's lines; the rest are counted.
constexpr std::size_t kBoxLines = 12;

std::u16string Names(const std::vector<std::string>& files) {
    std::u16string names;
    for (const std::string& file : files) {
        if (!names.empty()) names += u"、";
        // Each char is widened to one UTF-16 unit without decoding, which is right only for ASCII
        // names.
        names += std::u16string(file.begin(), file.end());
    }
    return names;
}

bool DepthsWarned(const ConversionSummary& summary) {
    return !summary.depth_warnings.empty();
}

// The folder parameter is unnamed here and in most of its siblings: it is there so that the
// function fits NoticePart::add_lines.
void AddDepthWarningLines(const ConversionSummary& summary, std::u16string_view,
                          std::vector<std::u16string>& lines) {
    for (std::u16string& line : DepthWarningLines(summary.depth_warnings)) {
        lines.push_back(std::move(line));
    }
}

std::u16string ShortDepths(const ConversionSummary& summary) {
    return ShortDepthWarnings(summary.depth_warnings);
}

bool DigitsLost(const ConversionSummary& summary) {
    return !summary.lost_digits.empty();
}

void AddLostDigitsLines(const ConversionSummary& summary, std::u16string_view,
                        std::vector<std::u16string>& lines) {
    const std::vector<LostDigits>& lost = summary.lost_digits;
    // Seven lost values give five lines and then "ほか 2 件". The count is written only past the
    // limit, so exactly five values get no such line.
    for (std::size_t i = 0; i < lost.size() && i < kLostDigitsNamed; ++i) {
        lines.push_back(SourcePlaceText(lost[i].place) + u"の値" + Quoted(lost[i].value) +
                        u"は整数部が欄に入りきらず、上の桁を書き出していません。");
    }
    if (lost.size() > kLostDigitsNamed) {
        lines.push_back(u"ほか " + Count(lost.size() - kLostDigitsNamed) +
                        u" 件の値も整数部が欄に入りきりません。");
    }
}

std::u16string ShortLostDigits(const ConversionSummary& summary) {
    const std::vector<LostDigits>& lost = summary.lost_digits;
    if (lost.size() == 1)
        return SourcePlaceText(lost.front().place) + u"は整数部が欄に入りません。";
    // Safe only on a list that is not empty, which DigitsLost has established before the table
    // calls this. With several values only the file and record of the first are named, as a place
    // to start looking.
    const SourcePlace& first = lost.front().place;
    return u"整数部が欄に入らない値 " + Count(lost.size()) + u" 件（" +
           SourcePlaceText({first.file, first.record}) + u"から）。";
}

bool LayersCut(const ConversionSummary& summary) {
    // Read and written counts are compared, so a section that exactly fills the file is not
    // reported.
    return summary.layers_read > summary.layer_records;
}

bool PointsCut(const ConversionSummary& summary) {
    return summary.points_merged > summary.point_records;
}

bool SectionsCut(const ConversionSummary& summary) {
    return LayersCut(summary) || PointsCut(summary);
}

void AddCutLine(const ConversionSummary& summary, std::u16string_view,
                std::vector<std::u16string>& lines) {
    std::u16string parts;
    // Both cuts share one line, since one limit explains them. With 60 layers and 70 points cut to
    // 50 each, the parts read 60 and 50 for X1.txt, then "、", then 70 and 50 for X5 with X100.
    // SectionsCut must hold, or the sentence would name nothing.
    if (LayersCut(summary)) {
        parts = u"X1.txt の " + Number(summary.layers_read) + u" 件のうち先頭 " +
                Number(summary.layer_records) + u" 件";
    }
    if (PointsCut(summary)) {
        if (!parts.empty()) parts += u"、";
        parts += u"X5 と X100 を合わせた " + Number(summary.points_merged) + u" 件のうち先頭 " +
                 Number(summary.point_records) + u" 件";
    }
    lines.push_back(u"ファイルに入るのは各 " + Number(kMaxSectionRecords) + u" 件までのため、" +
                    parts + u"を書き出しました。");
}

std::u16string ShortCut(const ConversionSummary& summary) {
    const std::u16string head = u"先頭 " + Number(kMaxSectionRecords) + u" 件だけ書き出しました";
    if (LayersCut(summary) && PointsCut(summary)) {
        return head + u"（X1.txt " + Number(summary.layers_read) + u" 件、X5 と X100 " +
               Number(summary.points_merged) + u" 件）。";
    }
    if (LayersCut(summary))
        return u"X1.txt " + Number(summary.layers_read) + u" 件のうち" + head + u"。";
    // Reached when only the points were cut, because the table asks SectionsCut first and the
    // layers were ruled out above.
    return u"X5 と X100 " + Number(summary.points_merged) + u" 件のうち" + head + u"。";
}

bool TitleCut(const ConversionSummary& summary) {
    return summary.title_written.has_value();
}

void AddTitleLine(const ConversionSummary& summary, std::u16string_view,
                  std::vector<std::u16string>& lines) {
    // Dereferencing title_written relies on TitleCut having found a value. The width is counted in
    // bytes of the field, not in characters.
    lines.push_back(u"タイトルの欄に入るのは " + Count(kTitleField.width()) +
                    u" バイトまでのため、先頭の" + Quoted(*summary.title_written) +
                    u"だけを書き出しました。");
}

std::u16string ShortTitle(const ConversionSummary&) {
    return u"タイトルは先頭 " + Count(kTitleField.width()) + u" バイトだけ書き出しました。";
}

bool FilesMissing(const ConversionSummary& summary) {
    return !summary.missing_files.empty();
}

// Every source file missing: the folder gave only the bare judgement file.
bool NoneFound(const ConversionSummary& summary) {
    // The 4 has to equal the number of source files a conversion looks for, or "どれも" would be said
    // wrongly or not at all.
    return summary.missing_files.size() == 4;
}

std::u16string ShortMissing(const ConversionSummary& summary) {
    if (NoneFound(summary)) return Names(summary.missing_files) + u" のどれもありません。";
    return Names(summary.missing_files) + u" がありません。";
}

void AddMissingLine(const ConversionSummary& summary, std::u16string_view folder,
                    std::vector<std::u16string>& lines) {
    // The long line is the short one with the folder put before it, so a change to ShortMissing
    // shows in both forms.
    lines.push_back(u"変換元フォルダ" + Quoted(folder) + u"に " + ShortMissing(summary));
}

// One kind of thing the notice tells: whether this conversion has it to
// tell, its lines, and its few words for a line of its own.
struct NoticePart {
    // Must be asked first: the other two functions may read optional or first elements that exist
    // only when it returns true.
    bool (*tells)(const ConversionSummary&);
    void (*add_lines)(const ConversionSummary&, std::u16string_view folder,
                      std::vector<std::u16string>& lines);
    std::u16string (*in_short)(const ConversionSummary&);
};

// The notice's order: what makes values in the file wrong before what is
// merely not there.
constexpr NoticePart kNoticeParts[] = {
    {DepthsWarned, AddDepthWarningLines, ShortDepths},
    {DigitsLost, AddLostDigitsLines, ShortLostDigits},
    {SectionsCut, AddCutLine, ShortCut},
    {TitleCut, AddTitleLine, ShortTitle},
    {FilesMissing, AddMissingLine, ShortMissing},
};

// The parts that tell wrong values.
constexpr std::span<const NoticePart> kWrongValueParts(kNoticeParts, 2);

std::vector<std::u16string> Lines(std::span<const NoticePart> parts,
                                  const ConversionSummary& summary, std::u16string_view folder) {
    std::vector<std::u16string> lines;
    for (const NoticePart& part : parts) {
        // Parts append to one shared vector, so the lines keep the table's order and a part may
        // add several.
        if (part.tells(summary)) part.add_lines(summary, folder, lines);
    }
    return lines;
}

std::u16string InShort(std::span<const NoticePart> parts, const ConversionSummary& summary) {
    std::u16string notice;
    for (const NoticePart& part : parts) {
        // No separator is added, because each part's short text ends with its own "。"; a new part
        // has to do the same.
        if (part.tells(summary)) notice += part.in_short(summary);
    }
    return notice;
}

}  // namespace

std::vector<std::u16string> NoticeLines(const ConversionSummary& summary,
                                        const std::u16string& source_folder) {
    return Lines(kNoticeParts, summary, source_folder);
}

std::u16string ShortNotice(const ConversionSummary& summary) {
    return InShort(kNoticeParts, summary);
}

std::vector<std::u16string> WrongValueLines(const ConversionSummary& summary) {
    // The folder is left empty because neither wrong-value part reads it. A part that does would
    // not belong among the first two entries of the table.
    return Lines(kWrongValueParts, summary, {});
}

std::u16string ShortWrongValues(const ConversionSummary& summary) {
    return InShort(kWrongValueParts, summary);
}

std::u16string StrictRefusalText(const std::filesystem::path& destination) {
    return u"--strict のため、変換先ファイル" + QuotedPath(destination) + u"は書き出していません。";
}

std::u16string NoticeBoxText(std::u16string_view written_file,
                             const std::vector<std::u16string>& lines) {
    std::u16string text = Quoted(written_file) + u"を書き出しました。次の点に注意してください。\n";
    // The heading ends in a newline and each line starts with one, which leaves a blank line
    // between them and none at the end. With 15 lines, 12 are shown and the last line reads "ほか 3
    // 件".
    for (std::size_t i = 0; i < lines.size() && i < kBoxLines; ++i) text += u"\n" + lines[i];
    if (lines.size() > kBoxLines) text += u"\nほか " + Count(lines.size() - kBoxLines) + u" 件";
    return text;
}

}  // namespace kj
