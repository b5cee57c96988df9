#include "source/source_readers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "checks/depth_check.h"
#include "platform/cp932.h"
#include "source/source_file.h"

namespace kj {
namespace {

// Hands the records of the file to `read`, then counts them; an absent file
// has none.
template <class Read>
Result<int> ReadRecords(const SourceReading& reading, RecordLayout layout, Read read) {
    if (!reading.file) return 0;
    FileSource source;
    if (std::error_code error = source.Open(*reading.file)) {
        return Failure{FailureKind::SourceUnreadable, reading.file->filename(), 0, {}, {}, error};
    }
    RecordReader records(source, reading.file->filename(), layout, reading.chunk_bytes);
    read(records);
    return records.Count();
}

// An item as the conversion keeps it; one too long to keep whole carries
// what is needed of the rest.
SourceText Decoded(const KeptText& kept, const char* file, int record, int item) {
    SourceText text{DecodeCp932(kept.bytes()), {file, record, item}, std::nullopt};
    if (kept.cut()) {
        text.long_item = LongItem{kept.number().Reading(), kept.number().blank(),
                                  static_cast<std::int64_t>(kept.characters())};
    }
    return text;
}

// A depth's number. Most depths are plain decimals in ASCII, which code page
// 932 keeps byte for byte, so they are read from the bytes as they are; the
// others as the system reads the decoded text.
inline NumberReading DepthNumber(const KeptText& kept) {
    if (kept.cut()) return kept.number().Reading();
    if (const std::optional<NumberReading> plain =
            ReadPlainDecimal(std::string_view(kept.bytes()))) {
        return *plain;
    }
    return ReadNumber(DecodeCp932(kept.bytes()));
}

// A depth as the depth checks see it; whether it is blank matters only when
// it is no number.
SeenDepth Seen(const KeptText& kept, const NumberReading& number) {
    SeenDepth depth{kept.bytes(), 0, number};
    if (kept.cut()) depth.length = static_cast<std::int64_t>(kept.characters());
    if (!number.has_number) {
        depth.blank = kept.cut() ? kept.number().blank()
                                 : kept.bytes().find_first_not_of(' ') == std::string::npos;
    }
    return depth;
}

// Rows beyond the records that exist were the blank end of the file.
template <class Rows>
void KeepRows(Rows& rows, int records) {
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(records)));
}

// Where X5.txt and X100.txt keep their depth and their values.
struct DepthLayout {
    const char* file;
    int items;
    std::span<const KeptItem> kept;  // the depth, then the values
    std::size_t first_column;        // of the values in a point row
};

constexpr KeptItem kX5Kept[] = {{kX5DepthItem}, {kX5ValueItem}};
constexpr KeptItem kX100Kept[] = {{kX100DepthItem},     {kX100ValueItems[0]}, {kX100ValueItems[1]},
                                  {kX100ValueItems[2]}, {kX100ValueItems[3]}, {kX100ValueItems[4]}};

Result<DepthTable> ReadDepthTable(const SourceReading& reading, const DepthLayout& layout) {
    DepthTable table;
    DepthCheck check(layout.file, layout.kept[0].item);
    auto read = [&](RecordReader& records) {
        // Beyond the rows kept, only the depth.
        auto kept = [&] {
            return table.rows.size() < kRowsKept ? layout.kept : layout.kept.first(1);
        };
        // Two records in turn: the check keeps a view of the depth before.
        std::array<Record, 2> read;
        for (std::size_t n = 0; records.Next(kept(), read[n % 2]); ++n) {
            const Record& record = read[n % 2];
            const KeptText& depth = record.items[0];
            const int item = layout.kept[0].item;
            if (table.rows.size() < kRowsKept) {
                PointRow& row = table.rows.emplace_back();
                row.depth = Decoded(depth, layout.file, record.number, item);
                for (std::size_t v = 1; v < layout.kept.size(); ++v) {
                    row.values[layout.first_column + v - 1] =
                        Decoded(record.items[v], layout.file, record.number, layout.kept[v].item);
                }
            }
            const NumberReading number = DepthNumber(depth);
            check.Check(record.number, Seen(depth, number));
            // The merge fails at the first depth beyond a double it compares,
            // so none after it is needed.
            if (table.beyond_double.place.record != 0) continue;
            if (number.overflow) {
                table.beyond_double = Decoded(depth, layout.file, record.number, item);
            } else {
                table.depths.push_back(number.value);
            }
        }
    };
    const Result<int> count = ReadRecords(reading, {layout.items}, read);
    if (!count.ok()) return count.failure();
    table.count = count.value();
    KeepRows(table.rows, table.count);
    KeepRows(table.depths, table.count);
    table.warnings = std::move(check).Finish(table.count);
    return table;
}

}  // namespace

Result<std::u16string> ReadTitle(const SourceReading& reading) {
    static constexpr KeptItem kTitle[] = {{1, kTitleBytesKept}};
    std::u16string title;
    const Result<int> count = ReadRecords(
        reading, {1, kMaxTitleItems, FailureKind::TooManyTitleItems}, [&](RecordReader& records) {
            if (Record record; records.Next(kTitle, record)) {
                title = DecodeCp932(record.items[0].bytes());
            }
        });
    if (!count.ok()) return count.failure();
    if (count.value() == 0) title.clear();  // the first item was the blank end of the file
    return title;
}

Result<LayerTable> ReadLayerDepths(const SourceReading& reading) {
    static constexpr KeptItem kDepth[] = {{kLayerDepthItem}};
    LayerTable table;
    DepthCheck check(kLayerFile, kLayerDepthItem);
    const Result<int> count = ReadRecords(reading, {kLayerItems}, [&](RecordReader& records) {
        // Two records in turn: the check keeps a view of the depth before.
        std::array<Record, 2> read;
        for (std::size_t n = 0;
             table.depths.size() < kRowsKept && records.Next(kDepth, read[n % 2]); ++n) {
            const Record& record = read[n % 2];
            const KeptText& depth = record.items[0];
            table.depths.push_back(Decoded(depth, kLayerFile, record.number, kLayerDepthItem));
            check.Check(record.number, Seen(depth, DepthNumber(depth)));
        }
    });
    if (!count.ok()) return count.failure();
    table.count = count.value();
    KeepRows(table.depths, table.count);
    table.warnings = std::move(check).Finish(table.count);
    return table;
}

Result<DepthTable> ReadX5Table(const SourceReading& reading) {
    return ReadDepthTable(reading, {kX5File, kX5Items, kX5Kept, 0});
}

Result<DepthTable> ReadX100Table(const SourceReading& reading) {
    return ReadDepthTable(reading, {kX100File, kX100Items, kX100Kept, 1});
}

}  // namespace kj
