// Counting the records of a source file two ways: the count that cuts no
// items (taken for files without double quotes) and the walk over the items
// with ForEachRecord must agree on the count, or fail alike at the same record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "source/source_file.h"

namespace {

void CheckCount(const kj::SourceFile& file, int items_per_record) {
    const kj::Result<int> counted = kj::CountFileRecords(file, items_per_record);
    const kj::Result<int> walked =
        kj::ForEachRecord(file, items_per_record, kj::kAllRecords,
                          [](int, kj::RecordItems) -> kj::MaybeFailure { return std::nullopt; });
    FUZZ_CHECK(counted.ok() == walked.ok());
    if (walked.ok()) {
        FUZZ_CHECK(counted.value() == walked.value());
        return;
    }
    FUZZ_CHECK(counted.failure().kind == walked.failure().kind);
    FUZZ_CHECK(counted.failure().record == walked.failure().record);
    FUZZ_CHECK(counted.failure().file == walked.failure().file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the items per record, 1 to 64, besides the four the
    // source files use, and with its top bit repeats the rest 16 times, which
    // reaches the record limit; the rest is the file.
    const std::string_view body = kj::fuzz::AsBytes(data + 1, size - 1);
    kj::SourceFile file{"X5.txt", std::string(body)};
    if (data[0] & 0x80)
        for (int i = 1; i < 16; ++i) file.bytes += body;
    for (int items : {1, 4, 11, 44}) CheckCount(file, items);
    CheckCount(file, (data[0] & 0x3F) + 1);
    return 0;
}
