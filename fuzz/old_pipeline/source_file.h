#pragma once

// A source file read whole into memory, and the walk over its records.

#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "failures/failure.h"
#include "old_pipeline/item_reader.h"
#include "old_pipeline/source_tables.h"

namespace kj::old {

// The items of one record, undecoded.
using RecordItems = std::span<const std::string_view>;

// For walking every record: the walk ends at the end of the file or at the
// first record too many.
inline constexpr int kAllRecords = std::numeric_limits<int>::max();

struct SourceFile {
    std::filesystem::path name;  // the file name as found in the folder
    std::string bytes;           // the whole file
};

// The file `name` of `folder` when it is present, nothing when it is not, and a
// failure when it is present but cannot be read.
Result<std::optional<SourceFile>> LoadSourceFile(const std::filesystem::path& folder,
                                                 std::string_view name);

// Walks the records of `items_per_record` items, the first `max_records` at
// most, and hands each to take(record, items), which may stop the walk with a
// failure. The items are the undecoded bytes of the record. Result: the number
// of records walked. A record cut short by the end of the file and more than
// kMaxRecords records are failures; counting stops at the first record too
// many, so a huge file is never walked to its end.
template <class Take>
Result<int> ForEachRecord(const SourceFile& file, int items_per_record, int max_records,
                          Take take) {
    ItemReader reader(file.bytes);
    std::vector<std::string_view> items(static_cast<std::size_t>(items_per_record));
    int record = 0;
    while (record < max_records && !reader.AtEnd()) {
        ++record;
        if (record > kMaxRecords)
            return Failure{FailureKind::TooManyRecords, file.name, record, {}, {}};
        for (std::string_view& item : items) {
            if (!reader.Next(item))
                return Failure{FailureKind::TruncatedRecord, file.name, record, {}, {}};
        }
        if (MaybeFailure failure = take(record, RecordItems(items))) {
            return *failure;
        }
    }
    return record;
}

// The number of records of `items_per_record` items in the file, with the
// result and the failures of walking them with ForEachRecord. A file without
// a double quote is counted without cutting its items.
Result<int> CountFileRecords(const SourceFile& file, int items_per_record);

}  // namespace kj::old
