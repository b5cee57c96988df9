// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/source_readers.h"

#include <algorithm>
#include <array>

#include "old_pipeline/source_file.h"
#include "platform/cp932.h"
#include "platform/native_path.h"
#include "platform/utf8.h"

namespace kj::old {
namespace {

// The tables are sized from a count made just before; a record beyond them
// means the file grew in between. Never write past the end: fail instead.
MaybeFailure CheckRoom(std::size_t rows, int record, const SourceFile& file) {
    // Records count from 1 and row 0 stays unused, so a table for n records has n + 1 rows. With 3
    // records counted the size is 4: record 3 passes, and record 4 fails before anything is
    // stored.
    if (static_cast<std::size_t>(record) < rows) return std::nullopt;
    return Failure{FailureKind::SourceUnreadable,
                   file.name,
                   record,
                   {},
                   "読み込み中にファイルが変更されました"};
}

// Loads the file `name` of `folder` and hands its records to
// take(file, record, items); does nothing when the file is not present.
template <class Take>
MaybeFailure ReadRecords(const std::filesystem::path& folder, std::string_view name,
                         int items_per_record, int max_records, Take take) {
    // `loaded` owns the bytes for the whole walk and is released on return, and ForEachRecord
    // refills one item list for each record. A `take` must therefore store decoded text, never the
    // items themselves.
    Result<std::optional<SourceFile>> loaded = LoadSourceFile(folder, name);
    if (!loaded.ok()) return loaded.failure();
    // An absent file counts as success and leaves the caller's tables as they were passed in.
    if (!loaded.value()) return std::nullopt;
    const SourceFile& file = *loaded.value();
    Result<int> walked =
        ForEachRecord(file, items_per_record, max_records,
                      [&](int record, RecordItems items) { return take(file, record, items); });
    if (!walked.ok()) return walked.failure();
    return std::nullopt;
}

}  // namespace

Result<int> CountRecords(const std::filesystem::path& file, int items_per_record) {
    // A bare file name has an empty parent path, so the current folder stands in for it.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    Result<std::optional<SourceFile>> loaded =
        LoadSourceFile(folder, ToUtf8(PathText(file.filename())));
    if (!loaded.ok()) return loaded.failure();
    // The lookup by name runs again here, so a file that has gone since the caller found it counts
    // as 0 records.
    if (!loaded.value()) return 0;
    return CountFileRecords(*loaded.value(), items_per_record);
}

// With one item per record, the record number is also the item's index in `title_lines`: the first
// item lands in entry 1, which RunConversion passes on as the title.
MaybeFailure ReadTitleFiles(const std::filesystem::path& folder, TextTable& title_lines) {
    auto take = [&](const SourceFile& file, int entry, RecordItems items) -> MaybeFailure {
        // Tested before CheckRoom, so that a surplus item is reported as too many title items and
        // not as a file that changed during reading.
        if (entry >= kTitleEntries)
            return Failure{FailureKind::TooManyTitleItems, file.name, entry, {}, {}};
        if (MaybeFailure failure = CheckRoom(title_lines.size(), entry, file)) return failure;
        title_lines[entry] = DecodeCp932(items[0]);
        return std::nullopt;
    };
    return ReadRecords(folder, kTitleFile, 1, kAllRecords, take);
}

MaybeFailure ReadLayerDepths(const std::filesystem::path& folder, TextTable& layer_depths) {
    auto take = [&](const SourceFile& file, int record, RecordItems items) -> MaybeFailure {
        if (MaybeFailure failure = CheckRoom(layer_depths.size(), record, file)) return failure;
        layer_depths[record] = DecodeCp932(items[1]);
        return std::nullopt;
    };
    // The walk stops after kMaxLayerRecordsRead records without a failure; later rows keep the
    // value they came with.
    return ReadRecords(folder, kLayerFile, kLayerItems, kMaxLayerRecordsRead, take);
}

MaybeFailure ReadX5Table(const std::filesystem::path& folder, TextTable& x5_depths,
                         TextTable& x5_values) {
    // One row number indexes both tables, so the shorter one sets the limit.
    std::size_t rows = std::min(x5_depths.size(), x5_values.size());
    auto take = [&](const SourceFile& file, int record, RecordItems items) -> MaybeFailure {
        if (MaybeFailure failure = CheckRoom(rows, record, file)) return failure;
        x5_depths[record] = DecodeCp932(items[1]);
        x5_values[record] = DecodeCp932(items[2]);
        return std::nullopt;
    };
    return ReadRecords(folder, kX5File, kX5Items, kAllRecords, take);
}

MaybeFailure ReadX100Table(const std::filesystem::path& folder, TextTable& x100_depths,
                           std::vector<X100Row>& x100_values) {
    // Items 15, 18, 19, 22 and 35 (1-based) go to the value columns 0 to 4.
    static constexpr std::array<std::size_t, 5> kValueItems = {15, 18, 19, 22, 35};
    std::size_t rows = std::min(x100_depths.size(), x100_values.size());
    auto take = [&](const SourceFile& file, int record, RecordItems items) -> MaybeFailure {
        if (MaybeFailure failure = CheckRoom(rows, record, file)) return failure;
        x100_depths[record] = DecodeCp932(items[2]);
        for (std::size_t column = 0; column < kValueItems.size(); ++column) {
            // The list is 1-based and `items` 0-based: column 0 takes items[14] and column 4 takes
            // items[34], so a record needs at least 35 items.
            x100_values[record][column] = DecodeCp932(items[kValueItems[column] - 1]);
        }
        return std::nullopt;
    };
    return ReadRecords(folder, kX100File, kX100Items, kAllRecords, take);
}

}  // namespace kj::old
