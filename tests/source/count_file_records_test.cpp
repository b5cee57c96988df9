// Counting records without cutting items must agree exactly with walking
// them: the same count, or the same failure at the same record.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "source/source_file.h"

namespace kj {
namespace {

// Turns either outcome into one string, so a single comparison covers the count or the failure's
// kind, record and file, and a mismatch prints both sides readably.
std::string Outcome(const Result<int>& result) {
    if (result.ok()) return "records " + std::to_string(result.value());
    const Failure& failure = result.failure();
    return "failure " + std::to_string(static_cast<int>(failure.kind)) + " at record " +
           std::to_string(failure.record) + " of " +
           reinterpret_cast<const char*>(failure.file.u8string().c_str());
}

// The walk is the yardstick: its callback does nothing with the items, so what comes back is the
// result of the walking itself.
void ExpectSameCount(const std::string& bytes, int items) {
    const SourceFile file{"X5.txt", bytes};
    const Result<int> walked =
        ForEachRecord(file, items, kAllRecords, [](int, RecordItems) { return MaybeFailure(); });
    // Only the first 200 bytes are printed, as some inputs run to hundreds of thousands.
    EXPECT_EQ(Outcome(CountFileRecords(file, items)), Outcome(walked))
        << items << " items in " << testing::PrintToString(bytes.substr(0, 200));
}

std::string RandomBytes(std::mt19937& random, std::size_t size, bool quotes) {
    // Repeated characters weight the draw: without the quote, 7 of the 20 are commas, CRs or LFs,
    // so empty items and CR LF pairs are frequent even in short inputs.
    const std::string alphabet =
        quotes ? "0123456789 ,,,\r\r\n\n\t\x1A\"" : "0123456789 ,,,\r\r\n\n\t\x1A";
    std::string bytes(size, '\0');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    return bytes;
}

TEST(CountFileRecords, AgreesWithWalkingTheRecords) {
    std::mt19937 random(1214);
    for (int round = 0; round < 30000; ++round) {
        ExpectSameCount(RandomBytes(random, random() % 60, round % 8 == 0),
                        1 + static_cast<int>(random() % 5));
    }
}

// Around the last record allowed, with each kind of ending, and files long
// enough to be counted in several blocks.
TEST(CountFileRecords, AgreesAtTheRecordLimit) {
    std::mt19937 random(32767);
    const char* const endings[] = {"", "\r\n", "1,", "\r\n\x1A", ",\r\n", " \t"};
    for (int records : {32766, 32767, 32768, 40000}) {
        for (const char* ending : endings) {
            std::string bytes;
            for (int r = 0; r < records; ++r) bytes += r % 3 == 0 ? "1,2.5\r\n" : "3,4\n";
            // Dropping the last LF lets the ending decide how the file closes. With 32767 or 40000
            // lines the last one was written with CR LF, so a CR stays in front of the ending.
            bytes.pop_back();
            bytes += ending;
            ExpectSameCount(bytes, 2);
            // Each line holds two items, so one item to a record makes about twice as many records
            // from the same bytes: 32766 lines give at least 65532.
            ExpectSameCount(bytes, 1);
        }
    }
    // Each comma ends an empty item, so this is 200000 items, four to a record.
    ExpectSameCount(std::string(200000, ','), 4);
    for (int round = 0; round < 20; ++round) {
        ExpectSameCount(RandomBytes(random, 100000 + random() % 200000, false),
                        1 + static_cast<int>(random() % 44));
    }
}

}  // namespace
}  // namespace kj
