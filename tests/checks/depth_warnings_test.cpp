/*
 * Converts small folders of generated source files and compares the depth warnings that come back,
 * written out as lines of text. The helpers turn a list of depths into the bytes of one source
 * file, with the item count and depth position used for that file name, and a table pairs such
 * files with the warnings expected. The first test repeats its cases with several read sizes; the
 * second runs the same input loosely and strictly and compares the two outcomes. Each run of a
 * case gets a temporary folder of its own, so no files carry over from one to the next.
 */
#include "checks/depth_warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "checks/described_warning.h"
#include "conversion/run_conversion.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/source_records.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

using test::Described;
using test::KindName;
using test::SourceRecords;
using test::TempDir;
using test::WriteBytes;

// Records whose depth item holds `depths` in turn and every other item "1".
std::string Depths(int items, int depth_item, const std::vector<std::string>& depths) {
    // SourceRecords numbers records from 1, hence the step back by one into `depths`. The length
    // of the list sets the number of records, so an empty string in it still makes a record, one
    // whose depth is blank.
    return SourceRecords(static_cast<int>(depths.size()), items, [&](int record, int item) {
        return item == depth_item ? depths[static_cast<std::size_t>(record - 1)] : std::string("1");
    });
}
// Four items to a record with the depth in item 2, so a warning about the third depth is placed at
// 3.2.
std::string X1(const std::vector<std::string>& depths) {
    return Depths(4, 2, depths);
}
std::string X5(const std::vector<std::string>& depths) {
    return Depths(11, 2, depths);
}
// The depth is item 3 here, not item 2 as in the two helpers above, which is why the expected
// places in X100.txt end in .3.
std::string X100(const std::vector<std::string>& depths) {
    return Depths(44, 3, depths);
}

// `count` depths rising by 1 from 1, with `at` (1-based) replaced.
std::vector<std::string> Rising(int count, std::map<int, std::string> at = {}) {
    std::vector<std::string> depths;
    for (int r = 1; r <= count; ++r) {
        // `at` is a copy that is not const, which operator[] needs. Rising(60, {{55, "0.5"}})
        // gives 1 to 54, then 0.5, then 56 to 60: a single drop, at record 55.
        depths.push_back(at.contains(r) ? at[r] : std::to_string(r));
    }
    return depths;
}

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> files;
    // Compared as a whole list, so the order counts: X1.txt comes before X5.txt, and a depth that
    // is both negative and shallower is named as negative first.
    std::vector<std::string> named{};                   // Described, in order
    // Filled only for a kind with more warnings than the list names. A kind left out here must
    // count exactly what was named, zero included.
    std::map<DepthWarningKind, std::int64_t> counts{};  // where more than named
};

// Source folders, one or more per warning and the ones that must not warn,
// each converted in pieces of every size from a byte up, so that a depth or
// a record cut between two reads is checked as a whole one.
TEST(DepthWarnings, AFolderWarnsOfEachDepthThatLooksWrongAndOfNothingElse) {
    const std::string long_text(300, 'x');
    // In the first case 1.5 in record 3 lies above the 2 of record 2, and the 3 after it lies
    // deeper again, so one warning results. A blank or unreadable depth does not become the one to
    // compare with: after 5.0, abc and a blank, the 3 is set against record 1. Eight depths
    // falling from 9 to 2 make seven drops, of which five are named.
    const FolderCase cases[] = {
        {"X1.txt shallower",
         {{"X1.txt", X1({"1", "2", "1.5", "3"})}},
         {"shallower X1.txt 3.2 「1.5」 after 2 「2」"}},
        {"X1.txt beyond its fiftieth record is not written and not checked",
         {{"X1.txt", X1(Rising(60, {{55, "0.5"}}))}}},
        {"X5.txt beyond its fiftieth record: its order decides which rows are written",
         {{"X5.txt", X5(Rising(70, {{60, "0.5"}}))}},
         {"shallower X5.txt 60.2 「0.5」 after 59 「59」"}},
        {"X100.txt shallower, its depth in item 3",
         {{"X100.txt", X100({"2.5", "1.25"})}},
         {"shallower X100.txt 2.3 「1.25」 after 1 「2.5」"}},
        {"equal depths one after the other in one file",
         {{"X5.txt", X5({"1", "2", "2.00", "3"})}, {"X1.txt", X1({"1", "1"})}},
         {"equal X1.txt 2.2 「1」 after 1 「1」", "equal X5.txt 3.2 「2.00」 after 2 「2」"}},
        {"blank among filled depths, compared with the depth before it",
         {{"X5.txt", X5({"1", "  ", "0.5"})}, {"X1.txt", X1({"", "1"})}},
         {"blank X1.txt 1.2 「」", "blank X5.txt 2.2 「」",
          "shallower X5.txt 3.2 「0.5」 after 1 「1」"}},
        {"compared with the depth before the ones passed over, named as written",
         {{"X5.txt", X5({"5.0", "abc", "", "3"})}},
         {"no number X5.txt 2.2 「abc」", "blank X5.txt 3.2 「」",
          "shallower X5.txt 4.2 「3」 after 1 「5.0」"}},
        {"no number among depths",
         {{"X5.txt", X5({"1", "abc", "2", "-", "\"x,y\""})}},
         {"no number X5.txt 2.2 「abc」", "no number X5.txt 4.2 「-」",
          "no number X5.txt 5.2 「x,y」"}},
        {"a negative depth, and one after a deeper one",
         {{"X1.txt", X1({"-0.5", "1"})}, {"X100.txt", X100({"1", "-2"})}},
         {"negative X1.txt 1.2 「-0.5」", "negative X100.txt 2.3 「-2」",
          "shallower X100.txt 2.3 「-2」 after 1 「1」"}},
        {"of each kind five named, all counted",
         {{"X5.txt", X5({"9", "8", "7", "6", "5", "4", "3", "2"})}},
         {"shallower X5.txt 2.2 「8」 after 1 「9」", "shallower X5.txt 3.2 「7」 after 2 「8」",
          "shallower X5.txt 4.2 「6」 after 3 「7」", "shallower X5.txt 5.2 「5」 after 4 「6」",
          "shallower X5.txt 6.2 「4」 after 5 「5」"},
         {{DepthWarningKind::Shallower, 7}}},
        {"a depth too long to keep whole is named by its start and length",
         {{"X5.txt", X5({"1", long_text})}},
         {"no number X5.txt 2.2 「" + long_text.substr(0, 256) + "」 of 300"}},
        // Those that must not warn.
        {"equal depths of X5.txt and X100.txt, written 2 and 2.00",
         {{"X5.txt", X5({"1", "2", "3"})}, {"X100.txt", X100({"0.5", "2.00", "4"})}}},
        {"negative values that are not depths",
         {{"X5.txt",
           SourceRecords(
               2, 11, [](int r, int i) { return i == 2 ? std::to_string(r) : std::string("-3"); })},
          {"X100.txt", SourceRecords(2, 44,
                                     [](int r, int i) {
                                         // The depths in item 3 rise from 1.5 to 2.5 while the
                                         // other 43 items hold -1.5, so a check that looked at a
                                         // wrong item would warn.
                                         return i == 3 ? std::to_string(r) + ".5"
                                                       : std::string("-1.5");
                                     })}}},
        {"every depth blank: none among filled",
         {{"X5.txt", X5({"", "", ""})}, {"X1.txt", X1({" ", ""})}}},
        {"blank lines at the end of a file are no records",
         {{"X5.txt", X5({"1", "2"}) + std::string(40, '\n') + "  \r\n\t\r\n"},
          {"X1.txt", X1({"1", "2"}) + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"}}},
        {"a number that goes on in other characters, spaces around a depth",
         {{"X5.txt", X5({"1m", "2 ", "3.5e0", "4D0"})}}},
        {"a depth beyond a double, neither compared nor written, is no number to compare",
         {{"X5.txt", X5(Rising(60, {{55, "1e999"}}))}}},
    };
    for (const FolderCase& c : cases) {
        // One byte at a time cuts between any two bytes, seven cuts at shifting points of the
        // records, and 64 KiB takes files as small as these in one piece. The warnings must be the
        // same for all three.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{64 * 1024}}) {
            SCOPED_TRACE(std::string(c.name) + ", read in pieces of " + std::to_string(chunk));
            TempDir dir;
            for (const auto& [name, bytes] : c.files) WriteBytes(dir / "site" / name, bytes);
            const Result<ConversionSummary> result =
                RunConversion(dir / "site", dir / "out.dat", {.read_chunk_bytes = chunk});
            // This has to stand before value() is read. Being an assertion, it leaves the whole
            // test when it fails, so later cases and read sizes are not run.
            ASSERT_TRUE(result.ok());
            const DepthWarnings& found = result.value().depth_warnings;
            std::vector<std::string> named;
            for (const DepthWarning& warning : found.named) named.push_back(Described(warning));
            EXPECT_EQ(named, c.named);
            for (std::size_t k = 0; k < kDepthWarningKinds; ++k) {
                const auto kind = static_cast<DepthWarningKind>(k);
                const auto more = c.counts.find(kind);
                // Counted from what was found, not from the case; the comparison above has already
                // tied the two lists together. With seven drops this is 5, and the 7 given by the
                // case is expected instead.
                const std::int64_t named_of_kind =
                    std::count_if(found.named.begin(), found.named.end(),
                                  [&](const DepthWarning& w) { return w.kind == kind; });
                EXPECT_EQ(found.count(kind), more != c.counts.end() ? more->second : named_of_kind)
                    << KindName(kind);
            }
        }
    }
}

// A strict run writes nothing when the checks find wrong values, and leaves
// what stood at the destination; what is only left out is no reason.
TEST(DepthWarnings, AStrictRunRefusesWrongValuesAndWritesNothing) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        bool refused;
    };
    // 12345678 has eight integer digits, one more than a depth field such as 0000001.00 holds.
    // Sixty rising records exceed the 50 that are written, but that only leaves something out, so
    // the strict run must accept it.
    const Case cases[] = {
        {"a depth warning", {{"X5.txt", X5({"2", "1"})}}, true},
        {"a value that lost integer digits", {{"X1.txt", X1({"12345678"})}}, true},
        {"files missing and records cut", {{"X1.txt", X1(Rising(60))}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const auto& [name, bytes] : c.files) WriteBytes(dir / "site" / name, bytes);
        const Result<ConversionSummary> loose = RunConversion(dir / "site", dir / "loose.dat");
        ASSERT_TRUE(loose.ok());
        // This text shows whether the strict run touched its destination. Where the run is not
        // refused, the text must give way to the same bytes that the loose run wrote.
        WriteBytes(dir / "strict.dat", "the old file");
        const Result<ConversionSummary> strict =
            RunConversion(dir / "site", dir / "strict.dat", {.strict = true});
        if (!c.refused) {
            ASSERT_TRUE(strict.ok());
            EXPECT_EQ(test::ReadBytes(dir / "strict.dat"), test::ReadBytes(dir / "loose.dat"));
            continue;
        }
        ASSERT_FALSE(strict.ok());
        EXPECT_EQ(strict.failure().kind, FailureKind::RefusedByChecks);
        EXPECT_EQ(strict.failure().file, dir / "strict.dat");
        // Asserted because the next lines go through the pointer. A refused run hands back its
        // findings here, and they must be as many as those the loose run reported for the same
        // folder.
        ASSERT_NE(strict.failure().refused, nullptr);
        EXPECT_EQ(strict.failure().refused->depth_warnings.total(),
                  loose.value().depth_warnings.total());
        EXPECT_EQ(strict.failure().refused->lost_digits.size(), loose.value().lost_digits.size());
        EXPECT_EQ(test::ReadBytes(dir / "strict.dat"), "the old file");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
            << "site, loose.dat and strict.dat, nothing left beside them";
    }
}

}  // namespace
}  // namespace kj
