#pragma once

// The readers of the four source files. Each reads its file once, from the
// start to the end, a chunk at a time, counting its records and keeping what
// can be written or compared; a file that is absent reads as empty. Failures:
// a file that cannot be read, one that ends inside a record, more than
// 32,767 records, and titl01.txt with more than 50 items.

#include <filesystem>
#include <optional>
#include <string>

#include "failures/failure.h"
#include "source/item_stream.h"
#include "source/source_tables.h"

namespace kj {

// Which source file, and how to read it.
struct SourceReading {
    const std::optional<std::filesystem::path>& file;  // absent when not present
    std::size_t chunk_bytes = kDefaultChunkBytes;
};

// The title: the first item of titl01.txt, decoded from its first bytes
// (kTitleBytesKept), which decide what is written.
Result<std::u16string> ReadTitle(const SourceReading& reading);

Result<LayerTable> ReadLayerDepths(const SourceReading& reading);

Result<X5Table> ReadX5Table(const SourceReading& reading);

// What takes the records of X100.txt as they are read.
class X100Rows {
  public:
    virtual ~X100Rows() = default;
    // Whether the depths of records beyond the 50th are still wanted.
    virtual bool WantsDepths() const = 0;
    // The next record. An unsettled one may turn out to be part of the blank
    // tail of the file, together with the unsettled ones after it.
    virtual void Take(const X100Row& row, bool settled) = 0;
    // The next `records` records, which exist, once depths are no longer
    // wanted and beyond the 50th: only their number matters.
    virtual void TakePassed(int records) = 0;
    // Every record has been read, and `records` of them exist.
    virtual void Finish(int records) = 0;
};

// Hands each record of X100.txt to `rows`; the number of records.
Result<int> ReadX100Table(const SourceReading& reading, X100Rows& rows);

}  // namespace kj
