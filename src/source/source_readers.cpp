#include "source/source_readers.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/cp932.h"
#include "source/record_walk.h"
#include "source/source_file.h"

namespace kj {
namespace {

using Texts = std::span<const KeptText>;
using KeptItems = std::span<const KeptItem>;

// Opens the file and walks its records with `reader`; an absent file has
// none.
template <class Reader>
Result<int> ReadRecords(const SourceReading& reading, int items_per_record, Reader& reader) {
    if (!reading.file) {
        reader.Finish(0);
        return 0;
    }
    const std::filesystem::path name = reading.file->filename();
    FileSource source;
    if (std::error_code error = source.Open(*reading.file)) {
        return Failure{FailureKind::SourceUnreadable, name, 0, {}, {}, error};
    }
    ItemStream stream(source, reading.chunk_bytes);
    return WalkRecords(stream, name, items_per_record, reader);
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
NumberReading DepthNumber(const KeptText& kept) {
    if (kept.cut()) return kept.number().Reading();
    if (const std::optional<NumberReading> plain =
            ReadPlainDecimal(std::string_view(kept.bytes()))) {
        return *plain;
    }
    return ReadNumber(DecodeCp932(kept.bytes()));
}

// Records of rows beyond what exists are the blank tail of the file: gone.
template <class Rows>
void KeepRows(Rows& rows, int records) {
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(records)));
}

class TitleReader {
  public:
    explicit TitleReader(std::filesystem::path name) : name_(std::move(name)) {}

    KeptItems Keep(int record) const { return record == 1 ? KeptItems(kTitle) : KeptItems(); }
    [[nodiscard]] MaybeFailure Take(int record, Texts texts, bool) {
        if (record > kMaxTitleItems) {
            return Failure{FailureKind::TooManyTitleItems, name_, record};
        }
        if (record == 1) title_ = DecodeCp932(texts[0].bytes());
        return std::nullopt;
    }
    int Passable(int) const { return 0; }
    void TakePassed(int) {}
    void Finish(int records) {
        if (records == 0) title_.clear();
    }
    std::u16string& title() { return title_; }

  private:
    static constexpr KeptItem kTitle[] = {{1, kTitleBytesKept}};
    std::filesystem::path name_;
    std::u16string title_;
};

class LayerReader {
  public:
    KeptItems Keep(int record) const {
        return record <= kRowsKept ? KeptItems(kDepth) : KeptItems();
    }
    [[nodiscard]] MaybeFailure Take(int record, Texts texts, bool) {
        if (record <= kRowsKept) {
            table_.depths.push_back(Decoded(texts[0], kLayerFile, record, kLayerDepthItem));
        }
        return std::nullopt;
    }
    // Beyond the 50th, records are only counted.
    int Passable(int record) const {
        return record > kRowsKept ? std::numeric_limits<int>::max() : 0;
    }
    void TakePassed(int) {}
    void Finish(int records) {
        table_.count = records;
        KeepRows(table_.depths, records);
    }
    LayerTable& table() { return table_; }

  private:
    static constexpr KeptItem kDepth[] = {{kLayerDepthItem}};
    LayerTable table_;
};

class X5Reader {
  public:
    KeptItems Keep(int record) const {
        return record <= kRowsKept ? KeptItems(kDepthAndValue) : KeptItems(kDepth);
    }
    [[nodiscard]] MaybeFailure Take(int record, Texts texts, bool) {
        if (record <= kRowsKept) {
            table_.rows.push_back({Decoded(texts[0], kX5File, record, kX5DepthItem),
                                   Decoded(texts[1], kX5File, record, kX5ValueItem)});
        }
        // The merge fails at the first depth beyond a double it compares, so
        // none after it is needed.
        if (table_.depth_beyond_double.place.record == 0) {
            const NumberReading number = DepthNumber(texts[0]);
            if (number.overflow) {
                table_.depth_beyond_double = Decoded(texts[0], kX5File, record, kX5DepthItem);
            } else {
                table_.depth_values.push_back(number.value);
            }
        }
        return std::nullopt;
    }
    int Passable(int) const { return 0; }
    void TakePassed(int) {}
    void Finish(int records) {
        table_.count = records;
        KeepRows(table_.rows, records);
        KeepRows(table_.depth_values, records);
        if (table_.depth_beyond_double.place.record > records) table_.depth_beyond_double = {};
    }
    X5Table& table() { return table_; }

  private:
    static constexpr KeptItem kDepth[] = {{kX5DepthItem}};
    static constexpr KeptItem kDepthAndValue[] = {{kX5DepthItem}, {kX5ValueItem}};
    X5Table table_;
};

class X100Reader {
  public:
    explicit X100Reader(X100Rows& rows) : rows_(rows) {}

    KeptItems Keep(int record) const {
        if (record <= kRowsKept) return kDepthAndValues;
        return rows_.WantsDepths() ? KeptItems(kDepth) : KeptItems();
    }
    [[nodiscard]] MaybeFailure Take(int record, Texts texts, bool settled) {
        row_.record = record;
        row_.depth_number = texts.empty() ? NumberReading{} : DepthNumber(texts[0]);
        // The text of a depth is written for the first 50 records, and named
        // by the failure of one beyond a double.
        const bool depth_text =
            !texts.empty() && (record <= kRowsKept || row_.depth_number.overflow);
        row_.depth =
            depth_text ? Decoded(texts[0], kX100File, record, kX100DepthItem) : SourceText{};
        if (record <= kRowsKept) {
            for (std::size_t c = 0; c < kX100ValueItems.size(); ++c) {
                row_.values[c] = Decoded(texts[c + 1], kX100File, record, kX100ValueItems[c]);
            }
        } else if (record == kRowsKept + 1) {
            row_.values = {};
        }
        rows_.Take(row_, settled);
        return std::nullopt;
    }
    // Beyond the 50th, once the merge compares no more, records are only
    // counted.
    int Passable(int record) const {
        return record > kRowsKept && !rows_.WantsDepths() ? std::numeric_limits<int>::max() : 0;
    }
    void TakePassed(int records) { rows_.TakePassed(records); }
    void Finish(int records) { rows_.Finish(records); }

  private:
    static constexpr KeptItem kDepth[] = {{kX100DepthItem}};
    static constexpr KeptItem kDepthAndValues[] = {{kX100DepthItem},     {kX100ValueItems[0]},
                                                   {kX100ValueItems[1]}, {kX100ValueItems[2]},
                                                   {kX100ValueItems[3]}, {kX100ValueItems[4]}};
    X100Rows& rows_;
    X100Row row_;  // one for all records, so that its texts keep their room
};

}  // namespace

Result<std::u16string> ReadTitle(const SourceReading& reading) {
    TitleReader reader(reading.file ? reading.file->filename() : std::filesystem::path());
    const Result<int> records = ReadRecords(reading, 1, reader);
    if (!records.ok()) return records.failure();
    return std::move(reader.title());
}

Result<LayerTable> ReadLayerDepths(const SourceReading& reading) {
    LayerReader reader;
    const Result<int> records = ReadRecords(reading, kLayerItems, reader);
    if (!records.ok()) return records.failure();
    return std::move(reader.table());
}

Result<X5Table> ReadX5Table(const SourceReading& reading) {
    X5Reader reader;
    const Result<int> records = ReadRecords(reading, kX5Items, reader);
    if (!records.ok()) return records.failure();
    return std::move(reader.table());
}

Result<int> ReadX100Table(const SourceReading& reading, X100Rows& rows) {
    X100Reader reader(rows);
    return ReadRecords(reading, kX100Items, reader);
}

}  // namespace kj
