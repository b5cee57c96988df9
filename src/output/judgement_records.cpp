/*
 * Lays out the judgement file's title and its two sections by appending to one RecordBuffer, field
 * after field. Nothing seeks to a column: each field lands where it belongs only because
 * everything before it was written at full width, so the order of the writes is the layout. Both
 * sections cut their count, write a header, then that many records, whose numbers all pass through
 * WriteNumberField. A number that cannot be written ends the section at once, with the records
 * before it left in the buffer.
 */
#include "output/judgement_records.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "output/format_fixed.h"
#include "platform/cp932.h"

namespace kj {
namespace {

// One character of the title: a UTF-16 surrogate pair stays together.
size_t CharacterLength(std::u16string_view text, size_t at) {
    // Pairs are recognised by the same ranges as in EncodeCp932, which turns a whole pair into one
    // "?"; split halves would count as two bytes.
    const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
                      text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

// The title's first bytes that fill its field, whole characters only, padded
// with spaces.
std::string TitleField(std::u16string_view title) {
    std::string field = EncodeCp932(TitleAsWritten(title));
    // Only ever pads: TitleAsWritten has already kept the text within 40 bytes.
    field.resize(kTitleField.width(), ' ');
    return field;
}

void WriteHeader(RecordBuffer& file, std::string_view tag, int count) {
    const auto count_bytes = CountToBytes(count);
    file.Write(tag);
    file.WriteSpaces(kHeaderGap.width());
    // The length is passed explicitly because the high byte is zero for the counts written here,
    // and a plain C string would end there.
    file.Write(
        std::string_view(reinterpret_cast<const char*>(count_bytes.data()), count_bytes.size()));
    file.WriteSpaces(kHeaderTail.width());
}

// A number field holding the formatted number left-aligned, or spaces.
[[nodiscard]] MaybeFailure WriteNumberField(RecordBuffer& file, const SourceText& text,
                                            Columns columns, NumberFormat format) {
    // Must come before the formatting, since the FormatFixed overload for an already read number
    // requires a text that is not blank.
    if (text.long_item && text.long_item->blank) {
        file.WriteSpaces(columns.width());
        return std::nullopt;
    }
    Result<std::string> formatted =
        text.long_item ? FormatFixed(text.long_item->number, format.int_places, format.frac_places)
                       : FormatFixed(text.text, format.int_places, format.frac_places);
    if (!formatted.ok()) {
        const std::u16string_view head = text.text;
        return FailureAbout(
            FailureKind::NumberOutOfRange, text,
            text.long_item
                ? std::u16string(head.substr(std::min(head.find_first_not_of(u' '), head.size())))
                : formatted.failure().value);
    }
    std::string field = std::move(formatted.value());
    // A blank text formats to an empty string and becomes ten spaces here; a number already fills
    // the width (7 + 1 + 2 or 6 + 1 + 3).
    field.resize(static_cast<size_t>(columns.width()), ' ');
    file.Write(field);
    return std::nullopt;
}

// A negative count gives 0 and 70 gives 50. Header and loop share this result, so they agree.
int RecordsWritten(int count) {
    return std::clamp(count, 0, kMaxSectionRecords);
}

// Row k (1-based) of a table; a row the table does not hold (a count larger
// than the table) is empty and so written as blank fields.
template <class Row>
const Row& RowOf(const std::vector<Row>& table, int k) {
    // Static, so the returned reference outlives the call.
    static const Row kEmpty{};
    return k >= 1 && static_cast<size_t>(k) <= table.size() ? table[static_cast<size_t>(k - 1)]
                                                            : kEmpty;
}

[[nodiscard]] MaybeFailure WritePointRecord(RecordBuffer& file, const PointRow& row) {
    file.WriteSpaces(kRecordLead.width());
    if (auto failure = WriteNumberField(file, row.depth, kDepthField, kDepthFormat)) {
        return failure;
    }
    for (int c = 0; c < kPointValues; ++c) {
        if (auto failure = WriteNumberField(file, row.values[static_cast<size_t>(c)],
                                            PointValueField(c), PointValueFormat(c))) {
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace

std::u16string TitleAsWritten(std::u16string_view title) {
    constexpr size_t kFieldBytes = kTitleField.width();
    size_t bytes = 0;
    size_t at = 0;
    while (at < title.size()) {
        const size_t length = CharacterLength(title, at);
        const size_t more = EncodeCp932(title.substr(at, length)).size();
        // With 39 bytes taken, a double-byte character would make 41, so the title ends before it,
        // even if a later single-byte character would fit.
        if (bytes + more > kFieldBytes) break;
        bytes += more;
        at += length;
    }
    return std::u16string(title.substr(0, at));
}

// For example, 50 gives 0x00 0x32 and 300 gives 0x01 0x2C.
std::array<unsigned char, 2> CountToBytes(int count) {
    return {static_cast<unsigned char>((count >> 8) & 0xFF),
            static_cast<unsigned char>(count & 0xFF)};
}

void WriteTitleRecord(RecordBuffer& file, const std::u16string& title) {
    file.Write(kTitleTag);
    file.WriteSpaces(kTitleGap.width());
    file.Write(TitleField(title));
    file.WriteSpaces(kTitleTail.width());
}

MaybeFailure WriteLayerSection(RecordBuffer& file, int layer_count,
                               const std::vector<SourceText>& layer_depths) {
    const int m = RecordsWritten(layer_count);
    WriteHeader(file, kLayerTag, m);
    for (int k = 1; k <= m; ++k) {
        file.WriteSpaces(kRecordLead.width());
        if (auto failure =
                WriteNumberField(file, RowOf(layer_depths, k), kDepthField, kDepthFormat)) {
            return failure;
        }
        file.WriteSpaces(kLayerTail.width());
    }
    return std::nullopt;
}

MaybeFailure WritePointSection(RecordBuffer& file, int point_count,
                               const std::vector<PointRow>& points) {
    const int m = RecordsWritten(point_count);
    WriteHeader(file, kPointTag, m);
    for (int k = 1; k <= m; ++k) {
        if (auto failure = WritePointRecord(file, RowOf(points, k))) return failure;
    }
    return std::nullopt;
}

}  // namespace kj
