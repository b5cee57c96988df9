// Walking the records of a source file a chunk at a time against walking them
// plainly on the whole text: the same number of records or the same failure
// at the same record, and every kept item of every record as the plain walk
// reads it, wherever the chunks end.

#include "source/record_walk.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/cp932.h"
#include "support/plain_reading.h"
#include "text/number_reading.h"

namespace {

// A cheap stream of choices for one record: a generator seeded per record
// would cost more than the walk itself on files of many records.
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

// Keeps a different choice of items from record to record and checks each
// against the plain walk's record.
class CheckingReader {
  public:
    CheckingReader(const kj::test::PlainWalk& plain, int items, std::uint32_t seed)
        : plain_(plain), items_(items), seed_(seed) {}

    std::span<const kj::KeptItem> Keep(int record) {
        Choices random(seed_, record);
        kept_.clear();
        for (int item = 1; item <= items_ && kept_.size() < kj::kMaxKeptItems; ++item) {
            if (random() % 4 == 0) kept_.push_back({item, random() % 2 ? std::size_t{3} : 9999});
        }
        return kept_;
    }
    kj::MaybeFailure Take(int record, std::span<const kj::KeptText> texts, bool settled) {
        FUZZ_CHECK(record == ++taken_);
        const auto existing = plain_.records.size();
        if (static_cast<std::size_t>(record) > existing) {
            // Only the blank tail of the file can be taken beyond the records.
            FUZZ_CHECK(!settled);
            return std::nullopt;
        }
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            const std::string& item = plain_.records[record - 1][kept_[i].item - 1];
            FUZZ_CHECK(texts[i].bytes() == item.substr(0, kept_[i].max_bytes));
            FUZZ_CHECK(texts[i].cut() == (item.size() > kept_[i].max_bytes));
            // What is kept of a cut item reads as the whole item does.
            if (texts[i].cut()) {
                const kj::NumberReading whole = kj::ReadNumber(kj::DecodeCp932(item));
                const kj::NumberReading kept = texts[i].number().Reading();
                FUZZ_CHECK(whole.overflow == kept.overflow);
                FUZZ_CHECK(std::memcmp(&whole.value, &kept.value, sizeof whole.value) == 0);
                FUZZ_CHECK(texts[i].number().blank() ==
                           (item.find_first_not_of(' ') == std::string::npos));
            }
        }
        return std::nullopt;
    }
    // Now and then a run of records to count only: they must exist.
    int Passable(int record) const {
        Choices random(seed_ * 7 + 1, record);
        return random() % 3 == 0 ? 1 + static_cast<int>(random() % 6) : 0;
    }
    void TakePassed(int records) {
        taken_ += records;
        FUZZ_CHECK(static_cast<std::size_t>(taken_) <= plain_.records.size());
    }
    void Finish(int records) { finished_ = records; }
    int finished() const { return finished_; }

  private:
    const kj::test::PlainWalk& plain_;
    int items_;
    std::uint32_t seed_;
    std::vector<kj::KeptItem> kept_;
    int taken_ = 0;
    int finished_ = -1;
};

void CheckWalk(const std::string& bytes, int items, std::size_t chunk, std::uint32_t seed) {
    const kj::test::PlainWalk plain = kj::test::WalkPlainly(bytes, items);
    kj::test::StringSource source(bytes, chunk + seed % 7, seed);
    kj::ItemStream stream(source, chunk);
    CheckingReader reader(plain, items, seed);
    const kj::Result<int> walked = kj::WalkRecords(stream, "X5.txt", items, reader);
    FUZZ_CHECK(walked.ok() == !plain.failure);
    if (walked.ok()) {
        FUZZ_CHECK(walked.value() == static_cast<int>(plain.records.size()));
        FUZZ_CHECK(reader.finished() == walked.value());
        return;
    }
    FUZZ_CHECK(walked.failure().kind == *plain.failure);
    FUZZ_CHECK(walked.failure().record == plain.failed_record);
    FUZZ_CHECK(walked.failure().file == "X5.txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the items per record, 1 to 64, besides the four the
    // source files use, and with its top bit repeats the rest 16 times, which
    // reaches the record limit; the second byte the chunk size, 1 to 255
    // bytes, or the ordinary size for 0, and the input's length a second one
    // for the chosen items per record; the rest is the file.
    const std::string_view body = kj::fuzz::AsBytes(data + 2, size - 2);
    std::string bytes(body);
    if (data[0] & 0x80) {
        for (int i = 1; i < 16; ++i) bytes += body;
    }
    const std::size_t chunk = data[1] == 0 ? kj::kDefaultChunkBytes : data[1];
    const int chosen_items = (data[0] & 0x3F) + 1;
    for (int items : {1, 4, 11, 44, chosen_items}) {
        CheckWalk(bytes, items, chunk, static_cast<std::uint32_t>(size) * 64 + items);
    }
    const std::size_t second_chunk = (data[0] & 0x40) ? kj::kDefaultChunkBytes : 1 + size % 61;
    CheckWalk(bytes, chosen_items, second_chunk, static_cast<std::uint32_t>(size) * 64 + 65);
    return 0;
}
