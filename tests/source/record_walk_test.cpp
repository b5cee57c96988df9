/*
 * Holds WalkRecords to WalkPlainly, which reads the whole text at once. ExpectSameWalk gives both
 * the same bytes: one gets them in pieces through StringSource and ItemStream, with a
 * RecordingReader noting what it is handed, the other directly. Expected turns the plain result
 * into the outcome due, refusals included, and the noted records are then compared item by item.
 * Random choices come from fixed seeds, so a failing round repeats. Read errors are tested apart,
 * with BreakingSource.
 */
#include "source/record_walk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/plain_reading.h"

namespace kj {
namespace {

using test::PlainWalk;
using test::StringSource;
using test::WalkPlainly;

// Keeps a different choice of items from record to record, remembers what it
// was given, and refuses record `refuse_at` if asked to.
class RecordingReader {
  public:
    RecordingReader(int items_per_record, int refuse_at, std::uint32_t seed)
        : items_(items_per_record), refuse_at_(refuse_at), seed_(seed) {}

    // Seeded by the record number, so asking again for a record gives the same choice. The span
    // points into kept_ and holds until the next call; Take copies kept_, so the last Keep must
    // have been for the record being taken.
    std::span<const KeptItem> Keep(int record) {
        std::mt19937 random(seed_ + static_cast<std::uint32_t>(record));
        kept_.clear();
        for (int item = 1; item <= items_ && kept_.size() < kMaxKeptItems; ++item) {
            if (random() % 3 == 0)
                kept_.push_back({item, random() % 2 ? std::size_t{2} : std::size_t{1000}});
        }
        return kept_;
    }
    MaybeFailure Take(int record, std::span<const KeptText> texts, bool settled) {
        EXPECT_EQ(record, static_cast<int>(taken.size()) + 1);
        Taken now{kept_, {}, {}, settled, false};
        for (const KeptText& text : texts) {
            now.texts.push_back(text.bytes());
            now.cut.push_back(text.cut());
        }
        taken.push_back(std::move(now));
        // The plain walk never fails with this kind, so a refusal cannot be mistaken for one of
        // its failures.
        if (record == refuse_at_) return Failure{FailureKind::TooManyTitleItems, "x", record};
        return std::nullopt;
    }
    // Now and then a run of records to count only, never the one to refuse.
    int Passable(int record) const {
        std::mt19937 random(seed_ * 7 + static_cast<std::uint32_t>(record));
        const int run = random() % 3 == 0 ? 1 + static_cast<int>(random() % 6) : 0;
        // Stops short of the record to refuse: with refuse_at_ 5, record 3 and a run of 6, only 2
        // may pass, so record 5 still reaches Take.
        return refuse_at_ >= record ? std::min(run, refuse_at_ - record) : run;
    }
    void TakePassed(int records) {
        for (int i = 0; i < records; ++i) taken.push_back({{}, {}, {}, true, true});
    }
    void Finish(int records) { finished = records; }

    struct Taken {
        std::vector<KeptItem> kept;
        std::vector<std::string> texts;
        std::vector<bool> cut;
        bool settled;
        bool passed = false;
    };
    std::vector<Taken> taken;
    // Stays -1 unless Finish is called, which no record count can equal.
    int finished = -1;

  private:
    int items_;
    int refuse_at_;
    std::uint32_t seed_;
    std::vector<KeptItem> kept_;
};

struct Outcome {
    int records = 0;
    std::optional<FailureKind> failure;
    std::int64_t failed_record = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    if (outcome.failure) {
        *out << "failure " << static_cast<int>(*outcome.failure) << " at " << outcome.failed_record;
    } else {
        *out << outcome.records << " records";
    }
}

// What walking the bytes must give: the plain walk, stopped at a refused
// record if it exists.
Outcome Expected(const PlainWalk& plain, int refuse_at) {
    // With three whole records and a fourth cut short, refuse_at 3 gives the refusal at 3, while
    // refuse_at 4 gives the truncation at 4, as record 4 is never whole.
    const int records = static_cast<int>(plain.records.size());
    if (refuse_at > 0 &&
        (records >= refuse_at || (plain.failure && plain.failed_record > refuse_at))) {
        return {0, FailureKind::TooManyTitleItems, refuse_at};
    }
    if (plain.failure) return {0, plain.failure, plain.failed_record};
    return {records, std::nullopt, 0};
}

// Walks the bytes in chunks and checks the outcome, and that every record
// that exists was taken with its kept items as the plain walk reads them.
void ExpectSameWalk(const std::string& bytes, int items, std::size_t chunk, int refuse_at,
                    std::uint32_t seed) {
    SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 200)) + ", " + std::to_string(items) +
                 " items, chunks of " + std::to_string(chunk));
    StringSource source(bytes, chunk + seed % 5, seed);
    ItemStream stream(source, chunk);
    RecordingReader reader(items, refuse_at, seed);
    const Result<int> walked = WalkRecords(stream, "X5.txt", items, reader);
    const PlainWalk plain = WalkPlainly(bytes, items);

    Outcome outcome;
    if (walked.ok()) {
        outcome.records = walked.value();
        EXPECT_EQ(reader.finished, walked.value());
    } else {
        outcome.failure = walked.failure().kind;
        outcome.failed_record = walked.failure().record;
    }
    ASSERT_EQ(outcome, Expected(plain, refuse_at));
    if (!walked.ok()) return;
    // The reader may hold more records than exist, as a blank tail can be handed over before the
    // walk knows that nothing follows; such extras must be unsettled.
    ASSERT_GE(reader.taken.size(), plain.records.size());
    for (std::size_t r = 0; r < reader.taken.size(); ++r) {
        const RecordingReader::Taken& taken = reader.taken[r];
        if (r >= plain.records.size()) {
            EXPECT_FALSE(taken.settled) << "record " << r + 1 << " is only the blank tail";
            EXPECT_FALSE(taken.passed) << "record " << r + 1 << " was passed but does not exist";
            continue;
        }
        for (std::size_t i = 0; i < taken.kept.size(); ++i) {
            const std::string& item = plain.records[r][taken.kept[i].item - 1];
            EXPECT_EQ(taken.texts[i], item.substr(0, taken.kept[i].max_bytes))
                << "record " << r + 1 << " item " << taken.kept[i].item;
            // An item exactly as long as its limit is whole: with limit 2, "12" is not cut and
            // "123" is.
            EXPECT_EQ(taken.cut[i], item.size() > taken.kept[i].max_bytes);
        }
    }
}

std::string RandomBytes(std::mt19937& random, std::size_t size, bool quotes) {
    // Separators are repeated to make them common, 7 of the 20 characters without quotes, so short
    // texts still hold several items.
    const std::string alphabet =
        quotes ? "0123456789 ,,,\r\r\n\n\t\x1A\"" : "0123456789 ,,,\r\r\n\n\t\x1A";
    std::string bytes(size, '\0');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    return bytes;
}

TEST(WalkRecords, AgreesWithAPlainWalkInAnyChunks) {
    std::mt19937 random(1214);
    for (std::uint32_t round = 0; round < 30000; ++round) {
        const std::string bytes = RandomBytes(random, random() % 120, round % 4 == 0);
        const int items = 1 + static_cast<int>(random() % 5);
        // Odd rounds use chunks of 1 to 9 bytes, even ones up to 130, more than the longest text
        // of 119.
        const std::size_t chunk = 1 + random() % (round % 2 ? 9 : 130);
        const int refuse_at = round % 5 == 0 ? 1 + static_cast<int>(random() % 6) : 0;
        ExpectSameWalk(bytes, items, chunk, refuse_at, round);
    }
}

// A file that ends in a long blank tail, after records and before more.
TEST(WalkRecords, BlankTailLongerThanAChunkEndsNoRecord) {
    const std::string tail = std::string(300, '\t') + "\r\n" + std::string(300, ' ');
    for (std::size_t chunk : {1u, 16u, 64u, 1000u}) {
        ExpectSameWalk("1,2\r\n3,4" + tail, 2, chunk, 0, 1);
        ExpectSameWalk("1,2\r\n3,4" + tail + "5", 2, chunk, 0, 2);
        ExpectSameWalk("1,2\r\n3,4" + tail + "5,6", 2, chunk, 0, 3);
        // The comma between the tabs makes them a real second record, whose refusal must be
        // reported.
        ExpectSameWalk("1,2,\t,\t\r\n" + tail, 2, chunk, 2, 4);
        ExpectSameWalk("1,2,\t,\t\r\n" + tail + ",x", 2, chunk, 2, 5);
    }
}

// Around the last record allowed, with each kind of ending.
TEST(WalkRecords, AgreesAtTheRecordLimit) {
    // After 32767 records, each ending with a comma in it starts one record too many, even if the
    // rest is blank; the others add none.
    const char* const endings[] = {"", "\r\n", "1,", "\r\n\x1A", ",\r\n", " \t", "\r\n\t\t,\t\t"};
    for (int records : {32767, 32768}) {
        for (const char* ending : endings) {
            std::string bytes;
            for (int r = 0; r < records; ++r) bytes += r % 3 == 0 ? "1,2.5\r\n" : "3,4\n";
            // Takes off the last LF, so that the ending decides what follows. After 32767 records
            // a lone CR stays behind, as r 32766 wrote CR LF; after 32768 nothing does.
            bytes.pop_back();
            bytes += ending;
            ExpectSameWalk(bytes, 2, records == 32767 ? kDefaultChunkBytes : 1000, 0, 7);
        }
    }
    ExpectSameWalk(std::string(200000, ','), 4, kDefaultChunkBytes, 0, 9);
}

// Bytes, then a read error.
class BreakingSource final : public ByteSource {
  public:
    explicit BreakingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::error_code Read(std::span<char> into, std::size_t& got) override {
        got = std::min(into.size(), bytes_.size() - at_);
        std::copy_n(bytes_.data() + at_, got, into.data());
        at_ += got;
        // The error waits for the call that finds nothing left, so all the bytes are handed out
        // first.
        return got == 0 ? std::make_error_code(std::errc::io_error) : std::error_code();
    }

  private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// As when the file was read whole before its records were counted, a file
// that cannot be read to its end is unreadable, whatever its bytes hold.
TEST(WalkRecords, ReadErrorComesBeforeWhatTheBytesSay) {
    // By its bytes the first text is truncated in record 2, and the second has 100000 records,
    // over the limit; neither may be reported.
    for (const std::string& bytes : {std::string("1,2\r\n3"), std::string(200000, ',')}) {
        BreakingSource source(bytes);
        ItemStream stream(source, 4096);
        RecordingReader reader(2, 0, 1);
        const Result<int> walked = WalkRecords(stream, "X5.txt", 2, reader);
        ASSERT_FALSE(walked.ok());
        EXPECT_EQ(walked.failure().kind, FailureKind::SourceUnreadable);
        EXPECT_EQ(walked.failure().file, "X5.txt");
        EXPECT_EQ(walked.failure().error, std::errc::io_error);
    }
}

}  // namespace
}  // namespace kj
