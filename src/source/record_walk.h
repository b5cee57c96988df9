#pragma once

// The walk over the records of a source file in one pass: counting them and
// handing each to the reader of that file as it comes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

#include "failures/failure.h"
#include "source/item_stream.h"
#include "source/source_tables.h"

namespace kj {

// The most items a reader keeps of one record: the depth and the five values
// of X100.txt.
inline constexpr std::size_t kMaxKeptItems = 6;

// Walks the records of `items_per_record` items of the file `name` and
// returns their number. A record starts wherever something other than blanks
// remains; a record cut short by the end of the file and a record beyond
// kMaxRecords are failures, and a read error anywhere in the file comes
// before both, as if the file had been read whole first.
//
// What the walk asks of `reader`:
//   std::span<const KeptItem> Keep(int record): the items to keep of a record;
//   MaybeFailure Take(int record, std::span<const KeptText> texts,
//                     bool settled): the kept items of a record; a failure
//     stops the walk if the record exists;
//   int Passable(int record): how many records from this one on the reader
//     keeps nothing of, would not refuse, and needs only to count (0 for
//     none);
//   void TakePassed(int records): that many such records were passed;
//   void Finish(int records): the walk is over and `records` records exist.
//
// Whether a record exists is known only when something other than blanks
// has been read from its start on. Until then it is taken unsettled: it may
// turn out to be part of the blank tail of the file, and all records taken
// since the last settled one go together. Finish says how many remain.
template <class Reader>
Result<int> WalkRecords(ItemStream& stream, const std::filesystem::path& name, int items_per_record,
                        Reader& reader) {
    std::array<KeptText, kMaxKeptItems> texts;
    MaybeFailure failure;
    int taken = 0;
    int unsettled_from = 0;  // the first record of the unsettled run, 0 for none
    std::int64_t unsettled_start = 0;
    while (!stream.OnlyBlanksRemain()) {
        const std::int64_t start = stream.offset();
        const int record = taken + 1;
        if (record > kMaxRecords) {
            if (stream.HasContentFrom(start)) {
                failure = Failure{FailureKind::TooManyRecords, name, record};
            }
            break;
        }
        // Records only counted are passed together, as many as are known to
        // exist; they are settled, and so are those before them.
        if (const int passable = std::min(reader.Passable(record), kMaxRecords - taken)) {
            if (const int passed = stream.PassRecords(items_per_record, passable)) {
                taken += passed;
                unsettled_from = 0;
                reader.TakePassed(passed);
                continue;
            }
        }
        const std::span<const KeptItem> kept = reader.Keep(record);
        if (!stream.ReadRecord(items_per_record, kept, std::span(texts).first(kept.size()))) {
            if (start < stream.content_end()) {
                failure = Failure{FailureKind::TruncatedRecord, name, record};
            }
            break;
        }
        const bool settled = start < stream.content_end();
        if (settled) {
            unsettled_from = 0;
        } else if (unsettled_from == 0) {
            unsettled_from = record;
            unsettled_start = start;
        }
        ++taken;
        if (MaybeFailure refused = reader.Take(
                record, std::span<const KeptText>(texts.data(), kept.size()), settled)) {
            if (settled || stream.HasContentFrom(start)) failure = std::move(refused);
            break;
        }
    }
    stream.Drain();
    if (stream.error())
        return Failure{FailureKind::SourceUnreadable, name, 0, {}, {}, stream.error()};
    if (failure) return *failure;
    const bool tail_was_blank = unsettled_from != 0 && unsettled_start >= stream.content_end();
    const int records = tail_was_blank ? unsettled_from - 1 : taken;
    reader.Finish(records);
    return records;
}

}  // namespace kj
