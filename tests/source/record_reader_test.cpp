/*
 * Checks how RecordReader cuts bytes into items and records, first on hand-written cases, then
 * against WalkPlainly on generated, blank-ended and very long inputs. The comparison runs through
 * ExpectSameRecords: it takes some records with Next, leaves the rest to Count, and compares the
 * result with what Expected derives from the plain walk. Count comes last because it takes the
 * reader to the end of the bytes. Small chunks make borders fall inside items, quotes and CR LF
 * pairs, and a source that breaks off covers read errors.
 */
#include "source/record_reader.h"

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

// Chunk sizes that put chunk borders everywhere, and the ordinary one.
constexpr std::size_t kChunkSizes[] = {1, 2, 3, 7, 64, 65, kDefaultChunkBytes};

struct ItemCase {
    const char* what;
    std::string bytes;
    // The size of this list is also the record length given to the reader, so it must name each
    // item of the bytes, empty ones included: "a,,b" needs three entries, "a," just one.
    std::vector<std::string> items;
};

// A file read as one record of as many items as the case expects: the items
// are cut as the rules say, and with one item more the file ends inside the
// record.
TEST(RecordReader, CutsItemsByTheRulesWhereverTheChunksEnd) {
    const ItemCase cases[] = {
        {"commas", "a,b,c", {"a", "b", "c"}},
        {"each line end is one separator", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"CR CR is two separators", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two separators", "a\n\rb", {"a", "", "b"}},
        {"two separators give an empty item", "a,,b", {"a", "", "b"}},
        {"an item after a trailing comma is absent", "a,", {"a"}},
        {"a trailing line end ends the last item", "a\r\n", {"a"}},
        {"spaces before an item are skipped, after it kept", "  a  , b", {"a  ", "b"}},
        {"only spaces are skipped before an item", "\ta", {"\ta"}},
        {"spaces up to a separator give an empty item", "a,   ,b", {"a", "", "b"}},
        {"spaces at the very end give an empty item", "a,  ", {"a", ""}},
        {"a quote inside an unquoted item is ordinary", "ab\"c,d", {"ab\"c", "d"}},
        {"quotes hold commas and line ends", "\"a,b\r\nc\",d", {"a,b\r\nc", "d"}},
        {"a CR closing a quoted item keeps the LF after the quote", "\"a\r\"\nb", {"a\r", "b"}},
        {"bytes after a closing quote are dropped", "\"a\"xyz,b", {"a", "b"}},
        {"a quoted item after spaces", "  \" a \",b", {" a ", "b"}},
        {"an empty quoted item", "\"\",b", {"", "b"}},
        {"no closing quote runs to the end", "\"a,b\r\nc", {"a,b\r\nc"}},
        {"a lone quote at the end", "a,\"", {"a", ""}},
        {"an item longer than a first look",
         std::string(150, 'x') + "\ry",
         {std::string(150, 'x'), "y"}},
    };
    for (const ItemCase& c : cases) {
        const int items = static_cast<int>(c.items.size());
        std::vector<KeptItem> kept;
        // The limit of 1000 is above the longest item here, 150 bytes, so nothing is cut and whole
        // items can be compared.
        for (int item = 1; item <= items; ++item) kept.push_back({item, 1000});
        for (std::size_t chunk : kChunkSizes) {
            SCOPED_TRACE(std::string(c.what) + ", chunks of " + std::to_string(chunk));
            StringSource source(c.bytes, chunk);
            RecordReader reader(source, "X1.txt", {items}, chunk);
            Record record;
            ASSERT_TRUE(reader.Next(kept, record));
            for (int i = 0; i < items; ++i) EXPECT_EQ(record.items[i].bytes(), c.items[i]);
            // Count gives the total from the start of the file, so the record already taken by
            // Next is the 1.
            EXPECT_EQ(reader.Count().value(), 1);

            // The first source has been read through, so the second reader needs a fresh one.
            // Asking for four items of "a,b,c", for example, leaves the fourth absent.
            StringSource again(c.bytes, chunk);
            const Result<int> one_more = RecordReader(again, "X1.txt", {items + 1}, chunk).Count();
            ASSERT_FALSE(one_more.ok());
            EXPECT_EQ(one_more.failure().kind, FailureKind::TruncatedRecord);
        }
    }
}

TEST(RecordReader, KeepsAtMostTheBytesAskedForAndWhatTheRestNeeds) {
    for (std::size_t chunk : kChunkSizes) {
        // The literal is split because f is a hex digit: written in one piece, it would become
        // part of the \xA0 escape.
        StringSource source(
            "abc\x82\xA0"
            "f,\"ghijk\"lm,n",
            chunk);
        RecordReader reader(source, "X1.txt", {3}, chunk);
        Record record;
        ASSERT_TRUE(reader.Next(std::vector<KeptItem>{{1, 3}, {2, 2}, {3, 0}}, record));
        EXPECT_EQ(record.items[0].bytes(), "abc");
        EXPECT_TRUE(record.items[0].cut());
        // Characters are counted over the whole item, not the three bytes kept: a, b, c, the pair
        // 82 A0 and f make 5 out of 6 bytes.
        EXPECT_EQ(record.items[0].characters(), 5u) << "a double-byte character is one";
        EXPECT_EQ(record.items[1].bytes(), "gh");
        EXPECT_EQ(record.items[2].bytes(), "");
        // A limit of 0 keeps no bytes, yet the item still reports that it was cut and how long it
        // was.
        EXPECT_TRUE(record.items[2].cut());
        EXPECT_EQ(record.items[2].characters(), 1u);
    }
}

// Holds either a record count or a failure with its record number. The side that does not apply
// stays at its default, so that the defaulted comparison works: a failure goes with 0 records.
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

// What reading the bytes must give: the plain walk, with a failure at record
// `most` + 1 if that record exists.
Outcome Expected(const PlainWalk& plain, int most) {
    const int records = static_cast<int>(plain.records.size());
    // The limit wins over a failure beyond it. With most at 2 and a walk that fails at record 3,
    // the result is too many at 3, not the walk's own failure; a failure at record 2 would be
    // reported as it is.
    if (records > most || (plain.failure && plain.failed_record > most)) {
        return {0, FailureKind::TooManyTitleItems, most + 1};
    }
    if (plain.failure) return {0, plain.failure, plain.failed_record};
    return {records, std::nullopt, 0};
}

// Reads the bytes in chunks, keeping a different choice of items from record
// to record and now and then leaving the rest to be counted, and checks the
// outcome and that every record that exists was read with its kept items as
// the plain walk reads them.
void ExpectSameRecords(const std::string& bytes, int items, std::size_t chunk, int most,
                       std::uint32_t seed) {
    SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 200)) + ", " + std::to_string(items) +
                 " items, chunks of " + std::to_string(chunk));
    const PlainWalk plain = WalkPlainly(bytes, items);
    // The source gets a size 0 to 4 above the reader's chunk, so the two need not match.
    StringSource source(bytes, chunk + seed % 5, seed);
    RecordReader reader(source, "X5.txt", {items, most, FailureKind::TooManyTitleItems}, chunk);
    std::mt19937 random(seed);
    Record record;
    // Before each record there is a chance of 1 in 16 to stop, so Count may have to take over
    // anywhere, even before the first record.
    for (int expected = 1; random() % 16 != 0; ++expected) {
        std::vector<KeptItem> kept;
        for (int item = 1; item <= items && kept.size() < kMaxKeptItems; ++item) {
            // About a third of the items are kept, in ascending order and possibly none. A limit
            // of 2 cuts many of them, while 1000 leaves short ones whole.
            if (random() % 3 == 0) kept.push_back({item, random() % 2 ? 2u : 1000u});
        }
        // A false return does not say here whether the file ended or failed; Count below tells
        // which.
        if (!reader.Next(kept, record)) break;
        ASSERT_EQ(record.number, expected);
        // A record beyond those that exist can only be the blank end.
        if (static_cast<std::size_t>(expected) > plain.records.size()) continue;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Record and item numbers start at 1 and the vectors at 0, so item 2 of record 1 is
            // records[0][1].
            const std::string& item = plain.records[expected - 1][kept[i].item - 1];
            EXPECT_EQ(record.items[i].bytes(), item.substr(0, kept[i].max_bytes))
                << "record " << expected << " item " << kept[i].item;
            EXPECT_EQ(record.items[i].cut(), item.size() > kept[i].max_bytes);
        }
    }
    const Result<int> counted = reader.Count();
    Outcome outcome;
    if (counted.ok()) {
        outcome.records = counted.value();
    } else {
        outcome.failure = counted.failure().kind;
        outcome.failed_record = counted.failure().record;
        EXPECT_EQ(counted.failure().file, "X5.txt");
    }
    EXPECT_EQ(outcome, Expected(plain, most));
}

std::string RandomBytes(std::mt19937& random, std::size_t size, bool quotes) {
    // Commas and line ends are repeated to raise their share: 7 of 21 bytes with quotes, 7 of 20
    // without. That gives many empty items and short records.
    const std::string alphabet =
        quotes ? "0123456789 ,,,\r\r\n\n\t\x1A\"" : "0123456789 ,,,\r\n\n\n\t\x1A";
    std::string bytes(size, '\0');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    return bytes;
}

TEST(RecordReader, AgreesWithAPlainWalkInAnyChunks) {
    std::mt19937 random(1214);
    for (std::uint32_t round = 0; round < 30000; ++round) {
        // A quote without a partner takes the rest of the bytes into one item. The three rounds in
        // four without quotes are free of that.
        const std::string bytes = RandomBytes(random, random() % 120, round % 4 == 0);
        const int items = 1 + static_cast<int>(random() % 5);
        // Odd rounds use chunks of 1 to 9 bytes; even rounds go up to 130, which can hold the
        // whole input of at most 119.
        const std::size_t chunk = 1 + random() % (round % 2 ? 9 : 130);
        // One round in five sets a limit of 0 to 5 records. With 0, the first record is already
        // one too many.
        const int most = round % 5 == 0 ? static_cast<int>(random() % 6) : kMaxRecords;
        ExpectSameRecords(bytes, items, chunk, most, round);
    }
}

// A file that ends in a long blank stretch, after records and before more.
TEST(RecordReader, BlankEndLongerThanAChunkStartsNoRecord) {
    // The tail is 602 bytes of blanks. On its own it starts no record, but a 5 after it makes it
    // the start of record 3, which then lacks its second item; "5,6" completes that record.
    const std::string tail = std::string(300, '\t') + "\r\n" + std::string(300, ' ');
    for (std::size_t chunk : {1u, 16u, 64u, 1000u}) {
        for (const std::string& bytes :
             {"1,2\r\n3,4" + tail, "1,2\r\n3,4" + tail + "5", "1,2\r\n3,4" + tail + "5,6",
              "1,2,\t,\t\r\n" + tail, "1,2,\t,\t\r\n" + tail + ",x"}) {
            for (int most : {2, kMaxRecords}) ExpectSameRecords(bytes, 2, chunk, most, 1);
        }
    }
}

// Around the last record allowed, with each kind of ending.
TEST(RecordReader, AgreesAtTheRecordLimit) {
    const char* const endings[] = {"", "\r\n", "1,", "\r\n\x1A", ",\r\n", " \t", "\r\n\t\t,\t\t"};
    for (int records : {32767, 32768}) {
        for (const char* ending : endings) {
            std::string bytes;
            for (int r = 0; r < records; ++r) bytes += r % 3 == 0 ? "1,2.5\r\n" : "3,4\n";
            // This removes the last LF. With 32767 records the last line is "1,2.5\r\n" and a lone
            // CR remains, so the ending "1," begins another record. With 32768 it is "3,4\n", and
            // the same ending turns the 4 into 41.
            bytes.pop_back();
            bytes += ending;
            ExpectSameRecords(bytes, 2, records == 32767 ? kDefaultChunkBytes : 1000, kMaxRecords,
                              7);
        }
    }
    // At four items a record, 200000 commas are 50000 records of empty items, far past the limit.
    ExpectSameRecords(std::string(200000, ','), 4, kDefaultChunkBytes, kMaxRecords, 9);
}

// Bytes, then a read error.
class BreakingSource final : public ByteSource {
  public:
    explicit BreakingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    // The error comes from a call that copies nothing, so all the bytes are handed over before it.
    // An empty span would count as such a call too. Capping got by what is left keeps at_ within
    // the bytes, so the subtraction cannot wrap.
    std::error_code Read(std::span<char> into, std::size_t& got) override {
        got = std::min(into.size(), bytes_.size() - at_);
        std::copy_n(bytes_.data() + at_, got, into.data());
        at_ += got;
        return got == 0 ? std::make_error_code(std::errc::io_error) : std::error_code();
    }

  private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// As when the file was read whole before its records were counted, a file
// that cannot be read to its end is unreadable, whatever its bytes hold.
TEST(RecordReader, ReadErrorComesBeforeWhatTheBytesSay) {
    // The first input ends inside record 2 and the second holds 100000 records. Count must still
    // read on, some 49 chunks for the second, to meet the error and report that instead.
    for (const std::string& bytes : {std::string("1,2\r\n3"), std::string(200000, ',')}) {
        BreakingSource source(bytes);
        RecordReader reader(source, "X5.txt", {2}, 4096);
        const Result<int> counted = reader.Count();
        ASSERT_FALSE(counted.ok());
        EXPECT_EQ(counted.failure().kind, FailureKind::SourceUnreadable);
        EXPECT_EQ(counted.failure().file, "X5.txt");
        EXPECT_EQ(counted.failure().error, std::errc::io_error);
    }
}

}  // namespace
}  // namespace kj
