/*
 * Words depth warnings for two kinds of reader: someone checking source files, and someone looking
 * at a finished judgement file. The sentences are the same in structure, and a Wording supplies
 * what differs: how a record is named, what a blank or unreadable depth leads to, and the closing
 * advice. Lines goes through the warnings kind by kind and calls Sentence for each one it names,
 * while ShortDepthWarnings condenses the whole set to one sentence about the source files.
 */
#include "wording/depth_warning_texts.h"

#include <cstdint>
#include <string_view>

#include "source/source_tables.h"
#include "wording/message_format.h"

namespace kj {
namespace {

// The order in which kinds are listed, whatever order the warnings were found in. A kind absent
// from this array would get no line at all, not even in the counts.
constexpr DepthWarningKind kKindOrder[] = {DepthWarningKind::Shallower, DepthWarningKind::Blank,
                                           DepthWarningKind::NotANumber, DepthWarningKind::Negative,
                                           DepthWarningKind::Equal};

std::u16string Wide(const char* ascii) {
    // A string_view must not be made from a null pointer, so null counts as an empty name. The
    // widening goes char by char and suits ASCII only.
    const std::string_view text = ascii != nullptr ? ascii : "";
    return std::u16string(text.begin(), text.end());
}

std::u16string Shown(const WrittenDepth& depth) {
    return Quoted(ShownValue(depth.text, depth.length));
}

// How the warnings of one kind of table are put.
struct Wording {
    // "X5.txt の 12 番目のレコード", "LAYER の No.12".
    std::u16string (*place)(const SourcePlace& place);
    // The record of the depth compared with: "11 番目のレコード", "No.11".
    std::u16string (*record)(int record);
    // What follows a blank depth's sentence, and one that is no number's.
    std::u16string (*blank_effect)(const SourcePlace& place);
    // Starts with the particle "は", as it directly follows the quoted depth.
    const char16_t* not_a_number;
    // Added once, as the last line of a list; Sentence does not use it.
    const char16_t* closing;
};

std::u16string SourceFilePlace(const SourcePlace& place) {
    return SourcePlaceText({place.file, place.record});
}

std::u16string SourceRecord(int record) {
    return Number(record) + u" 番目のレコード";
}

std::u16string SourceBlankEffect(const SourcePlace& place) {
    // The names are compared by content, not by pointer. A blank depth in the layer file leaves a
    // layer without depth, whereas elsewhere it counts as 0 when depths are put in order.
    if (std::string_view(place.file != nullptr ? place.file : "") == kLayerFile) {
        return u"深度のない層になります。";
    }
    return u"深度を並べるときは 0 とみなされます。";
}

// The trailing space separates the number from the "の" that Sentence adds: "LAYER の No.12 の深度".
std::u16string SectionPlace(const SourcePlace& place) {
    return Wide(place.file) + u" の No." + Number(place.record) + u" ";
}

std::u16string SectionRecord(int record) {
    return u"No." + Number(record) + u" ";
}

std::u16string NoEffect(const SourcePlace&) {
    return {};
}

constexpr Wording kSourceFiles = {SourceFilePlace, SourceRecord, SourceBlankEffect,
                                  u"は数値ではありません。0 とみなされます。",
                                  u"Kalvor V4 のデータを確認してください。"};
constexpr Wording kJudgementFile = {SectionPlace, SectionRecord, NoEffect,
                                    u"は固定小数点の数値ではありません。",
                                    u"このファイルの元のデータを確認してください。"};

std::u16string Sentence(const DepthWarning& warning, const Wording& wording) {
    const std::u16string head = wording.place(warning.place) + u"の深度";
    // Built for every kind though only Shallower and Equal use it, so `previous` has to be
    // something ShownValue can read even where no comparison was made.
    const std::u16string compared =
        u"は、" + wording.record(warning.previous_record) + u"の" + Shown(warning.previous);
    switch (warning.kind) {
        case DepthWarningKind::Shallower:
            return head + Shown(warning.depth) + compared + u"より浅くなっています。";
        case DepthWarningKind::Equal:
            return head + Shown(warning.depth) + compared + u"と同じです。";
        case DepthWarningKind::Blank:
            return head + u"が空欄です。" + wording.blank_effect(warning.place);
        case DepthWarningKind::NotANumber:
            return head + Shown(warning.depth) + wording.not_a_number;
        case DepthWarningKind::Negative:
            return head + Shown(warning.depth) + u"は負の値です。";
    }
    // Only a value outside the enumerators above gets here, and yields the place without a
    // finding.
    return head;
}

// What the depth is, in a few words: "が前より浅くなっています".
std::u16string_view InShort(DepthWarningKind kind) {
    // These fragments have no subject and no full stop, since they are set after "深度" both in the
    // short text and in the line that counts the rest.
    switch (kind) {
        case DepthWarningKind::Shallower:
            return u"が前より浅くなっています";
        case DepthWarningKind::Equal:
            return u"が前と同じです";
        case DepthWarningKind::Blank:
            return u"が空欄です";
        case DepthWarningKind::NotANumber:
            return u"が数値ではありません";
        case DepthWarningKind::Negative:
            return u"が負の値です";
    }
    return {};
}

std::vector<std::u16string> Lines(const DepthWarnings& warnings, const Wording& wording) {
    std::vector<std::u16string> lines;
    if (warnings.empty()) return lines;
    for (const DepthWarningKind kind : kKindOrder) {
        std::int64_t named = 0;
        for (const DepthWarning& warning : warnings.named) {
            // `named` restarts for each kind, so a frequent kind cannot use up the places of the
            // next one.
            if (warning.kind != kind || named == kDepthWarningsNamed) continue;
            lines.push_back(Sentence(warning, wording));
            ++named;
        }
        // Subtracts from the full count of the kind, not from the stored warnings, so occurrences
        // that were counted but not stored are included. With 8 of a kind and five named, the line
        // says 3 more.
        if (const std::int64_t more = warnings.count(kind) - named; more > 0) {
            lines.push_back(u"ほか " + Number(more) + u" 件のレコードでも、深度" +
                            std::u16string(InShort(kind)) + u"。");
        }
    }
    lines.push_back(wording.closing);
    return lines;
}

}  // namespace

std::vector<std::u16string> DepthWarningLines(const DepthWarnings& warnings) {
    return Lines(warnings, kSourceFiles);
}

std::u16string ShortDepthWarnings(const DepthWarnings& warnings) {
    // The second test protects front(), as a set can have counts without a named warning as far as
    // this function knows.
    if (warnings.empty() || warnings.named.empty()) return {};
    const DepthWarning& first = warnings.named.front();
    if (warnings.total() == 1) {
        return SourceFilePlace(first.place) + u"の深度" + std::u16string(InShort(first.kind)) +
               u"。";
    }
    // The place given is that of the first stored warning, which need not be the first that Lines
    // would show, because no kind order is applied here.
    return u"深度に確認の要る所 " + Number(warnings.total()) + u" 件（" +
           SourceFilePlace(first.place) + u"から）。";
}

std::vector<std::u16string> JudgementDepthWarningLines(const DepthWarnings& warnings) {
    return Lines(warnings, kJudgementFile);
}

std::u16string JudgementDepthWarningText(const DepthWarning& warning) {
    return Sentence(warning, kJudgementFile);
}

}  // namespace kj
