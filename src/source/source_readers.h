#pragma once

// The readers of the four source files. Each reads its file once, from the
// start to the end, a record at a time, counting the records and keeping
// what can be written or compared; a file that is absent reads as empty.
// Failures: a file that cannot be read, one that ends inside a record, more
// than 32,767 records, and titl01.txt with more than 50 items.

#include <filesystem>
#include <optional>
#include <string>

#include "failures/failure.h"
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

Result<DepthTable> ReadX5Table(const SourceReading& reading);

Result<DepthTable> ReadX100Table(const SourceReading& reading);

}  // namespace kj
