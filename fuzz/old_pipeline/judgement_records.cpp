// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/judgement_records.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "output/format_fixed.h"
#include "platform/cp932.h"

namespace kj::old {
namespace {

// One character of the title: a UTF-16 surrogate pair stays together.
size_t CharacterLength(std::u16string_view text, size_t at) {
    const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
                      text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

// The title's first 40 bytes, whole characters only, padded with spaces.
std::string TitleField(std::u16string_view title) {
    std::string field;
    for (size_t at = 0; at < title.size();) {
        const size_t length = CharacterLength(title, at);
        const std::string bytes = EncodeCp932(title.substr(at, length));
        if (field.size() + bytes.size() > kTitleFieldBytes) break;
        field += bytes;
        at += length;
    }
    field.resize(kTitleFieldBytes, ' ');
    return field;
}

void WriteHeader(RecordBuffer& file, std::string_view tag, int count) {
    const auto count_bytes = CountToBytes(count);
    file.Write(tag);      // columns 1-5
    file.WriteSpaces(8);  // columns 6-13
    file.Write(std::string_view(reinterpret_cast<const char*>(count_bytes.data()), 2));  // 14-15
    file.WriteSpaces(65);  // columns 16-80
}

// A 10-byte field holding the formatted number left-aligned, or spaces.
MaybeFailure WriteNumberField(RecordBuffer& file, const std::u16string& text, int int_places,
                              int frac_places) {
    Result<std::string> formatted = FormatFixed(text, int_places, frac_places);
    if (!formatted.ok()) return formatted.failure();
    std::string field = std::move(formatted.value());
    field.resize(kFieldBytes, ' ');
    file.Write(field);
    return std::nullopt;
}

int RecordsWritten(int count) {
    return std::clamp(count, 0, kMaxSectionRecords);
}

// Row k of a 1-based table; a row the table does not hold (a count larger
// than the table) is empty and so written as blank fields.
template <class Table>
const typename Table::value_type& Row(const Table& table, int k) {
    static const typename Table::value_type kEmpty{};
    return k >= 0 && static_cast<size_t>(k) < table.size() ? table[static_cast<size_t>(k)] : kEmpty;
}

MaybeFailure WritePointRecord(RecordBuffer& file, const std::u16string& depth,
                              const PointValues& values) {
    file.WriteSpaces(kFieldBytes);
    if (auto failure = WriteNumberField(file, depth, 7, 2)) return failure;
    for (size_t c = 0; c < 5; ++c) {
        if (auto failure = WriteNumberField(file, values[c], 7, 2)) return failure;
    }
    return WriteNumberField(file, values[5], 6, 3);
}

}  // namespace

std::array<unsigned char, 2> CountToBytes(int count) {
    return {static_cast<unsigned char>((count >> 8) & 0xFF),
            static_cast<unsigned char>(count & 0xFF)};
}

void WriteTitleRecord(RecordBuffer& file, const std::u16string& title) {
    file.Write("TITLE");
    file.WriteSpaces(5);
    file.Write(TitleField(title));
    file.WriteSpaces(30);
}

MaybeFailure WriteLayerSection(RecordBuffer& file, int layer_count,
                               const std::vector<std::u16string>& layer_depths) {
    const int m = RecordsWritten(layer_count);
    WriteHeader(file, "LAYER", m);
    for (int k = 1; k <= m; ++k) {
        file.WriteSpaces(kFieldBytes);
        if (auto failure = WriteNumberField(file, Row(layer_depths, k), 7, 2)) return failure;
        file.WriteSpaces(60);
    }
    return std::nullopt;
}

MaybeFailure WritePointSection(RecordBuffer& file, int point_count,
                               const PointTextTable& point_depths,
                               const PointValueTable& point_values) {
    const int m = RecordsWritten(point_count);
    WriteHeader(file, "POINT", m);
    for (int k = 1; k <= m; ++k) {
        if (auto failure = WritePointRecord(file, Row(point_depths, k), Row(point_values, k))) {
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace kj::old
