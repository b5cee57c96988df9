// Reading the records of a source file a chunk at a time against walking them
// plainly on the whole text: the same number of records or the same failure
// at the same record, and every kept item of every record as the plain walk
// reads it, wherever the chunks end and wherever the records left are only
// counted.

#include "source/record_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "folder_input.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/cp932.h"
#include "support/plain_reading.h"
#include "text/number_reading.h"

namespace {

// A cheap stream of choices for one record: a generator seeded per record
// would cost more than the reading itself on files of many records.
class Choices {
  public:
    Choices(std::uint32_t seed, int record)
        : state_((std::uint64_t{seed} << 32) ^ static_cast<std::uint64_t>(record)) {}
    std::uint64_t operator()() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_;
};

// The kept items of a record as the plain walk reads them; what is kept of a
// cut item reads as the whole item does.
void CheckKept(const std::vector<std::string>& plain, const std::vector<kj::KeptItem>& kept,
               const kj::Record& record) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string& item = plain[kept[i].item - 1];
        const kj::KeptText& text = record.items[i];
        FUZZ_CHECK(text.bytes() == item.substr(0, kept[i].max_bytes));
        FUZZ_CHECK(text.cut() == (item.size() > kept[i].max_bytes));
        if (!text.cut()) continue;
        const kj::NumberReading whole = kj::ReadNumber(kj::DecodeCp932(item));
        const kj::NumberReading streamed = text.number().Reading();
        FUZZ_CHECK(whole.overflow == streamed.overflow);
        FUZZ_CHECK(whole.has_number == streamed.has_number);
        FUZZ_CHECK(std::memcmp(&whole.value, &streamed.value, sizeof whole.value) == 0);
        FUZZ_CHECK(text.number().blank() == (item.find_first_not_of(' ') == std::string::npos));
    }
}

void CheckRecords(const std::string& bytes, int items, std::size_t chunk, std::uint32_t seed) {
    const kj::test::PlainWalk plain = kj::test::WalkPlainly(bytes, items);
    kj::test::StringSource source(bytes, chunk + seed % 7, seed);
    kj::RecordReader reader(source, "X5.txt", {items}, chunk);
    kj::Record record;
    std::vector<kj::KeptItem> kept;
    // Now and then the records left are only counted.
    const std::uint64_t counted_from = seed % 3 == 0 ? 0 : 32;
    for (int number = 1;; ++number) {
        Choices random(seed, number);
        if (counted_from != 0 && random() % counted_from == 0) break;
        kept.clear();
        for (int item = 1; item <= items && kept.size() < kj::kMaxKeptItems; ++item) {
            if (random() % 4 == 0) kept.push_back({item, random() % 2 ? std::size_t{3} : 9999});
        }
        if (!reader.Next(kept, record)) break;
        FUZZ_CHECK(record.number == number);
        // A record beyond those that exist can only be the blank end.
        if (static_cast<std::size_t>(number) <= plain.records.size()) {
            CheckKept(plain.records[number - 1], kept, record);
        }
    }
    const kj::Result<int> counted = reader.Count();
    FUZZ_CHECK(counted.ok() == !plain.failure);
    if (counted.ok()) {
        FUZZ_CHECK(counted.value() == static_cast<int>(plain.records.size()));
        return;
    }
    FUZZ_CHECK(counted.failure().kind == *plain.failure);
    FUZZ_CHECK(counted.failure().record == plain.failed_record);
    FUZZ_CHECK(counted.failure().file == "X5.txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the items per record, 1 to 64, besides the four the
    // source files use, and with its top bit repeats the rest 16 times, which
    // reaches the record limit; the second byte the chunk size, 1 to 255
    // bytes, or the ordinary size for 0, and the input's length a second one
    // for the chosen items per record; the rest is the file.
    const std::string bytes = kj::fuzz::RecordReaderFile(kj::fuzz::AsBytes(data, size));
    const std::size_t chunk = data[1] == 0 ? kj::kDefaultChunkBytes : data[1];
    const int chosen_items = (data[0] & 0x3F) + 1;
    for (int items : {1, 4, 11, 44, chosen_items}) {
        CheckRecords(bytes, items, chunk, static_cast<std::uint32_t>(size) * 64 + items);
    }
    const std::size_t second_chunk = (data[0] & 0x40) ? kj::kDefaultChunkBytes : 1 + size % 61;
    CheckRecords(bytes, chosen_items, second_chunk, static_cast<std::uint32_t>(size) * 64 + 65);
    return 0;
}
