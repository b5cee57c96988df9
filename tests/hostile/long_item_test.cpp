// One very long item in every role the readers keep: it converts, or fails
// with a short message, in the memory the example folder takes and a little
// more, whatever its length. The items are made here, at run time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "output/judgement_file_reader.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/source_records.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLong = 16 * 1024 * 1024;  // far beyond what is kept of an item
// Under an emulator the working set of the same run varies by a few MiB of
// the emulator's own (hostile/CMakeLists.txt).
constexpr long kMoreThanTheExampleKiB = 2 * 1024 + (KJ_HOSTILE_EMULATOR_MEMORY_KIB > 0 ? 4096 : 0);

// A file of three parts, the middle one `count` copies of one byte, written
// a piece at a time: a child starts as a copy of this process, and its peak
// memory would count a text held here.
struct LongFile {
    std::string before;
    char byte;
    std::size_t count;
    std::string after;

    void WriteTo(const fs::path& file) const {
        std::ofstream out(file, std::ios::binary);
        out << before;
        const std::string piece(64 * 1024, byte);
        for (std::size_t left = count; left > 0; left -= std::min(left, piece.size())) {
            out.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
        }
        out << after;
    }
};

struct LongItemCase {
    const char* name;
    const char* file;
    LongFile text;      // the file, with the long item in its place
    const char* field;  // the field written, or nullptr for a failure
};

CliRun ConvertFolder(const fs::path& source, const fs::path& destination) {
    return RunCli({"convert", ToUtf8(PathText(source)), ToUtf8(PathText(destination))});
}

long ExampleMemoryKiB() {
    TempDir target;
    const CliRun run = ConvertFolder(SourceDir() / "examples" / "sample-site", target / "j.dat");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run.max_rss_kib;
}

// The first field of the LAYER or POINT section that the case fills.
std::u16string FirstField(const std::string& file, const char* source_file) {
    const JudgementFileReading reading = ReadJudgementFile(file);
    if (!std::holds_alternative<JudgementFileContents>(reading)) return u"(unreadable)";
    const auto& contents = std::get<JudgementFileContents>(reading);
    if (std::string_view(source_file) == "X1.txt") {
        return contents.layer_depths.empty() ? u"(none)" : contents.layer_depths[0];
    }
    if (contents.points.empty()) return u"(none)";
    return std::string_view(source_file) == "X5.txt" ? contents.points[0].values[0]
                                                     : contents.points[0].depth;
}

TEST(LongItems, ConvertOrFailInTheExamplesMemory) {
    const long example_kib = ExampleMemoryKiB();
    const std::string x5_tail = ",4,5,6,7,8,9,10,11\r\n";
    const std::string fifty_x5 = SourceRecords(
        50, 11,
        DepthItems([](int i) { return i == 2; }, [](int r) { return std::to_string(r); }, "3"));
    const LongItemCase cases[] = {
        {"digits as a depth", "X1.txt", {"1,", '9', kLong, ",3,4\r\n"}, nullptr},
        {"letters as a depth", "X1.txt", {"1,", 'a', kLong, ",3,4\r\n"}, "0000000.00"},
        {"a long fraction", "X1.txt", {"1,1.", '5', kLong, ",3,4\r\n"}, "0000001.55"},
        {"zeros that an exponent takes back",
         "X1.txt",
         {"1,1", '0', kLong, "e-" + std::to_string(kLong) + ",3,4\r\n"},
         "0000001.00"},
        {"a value of quoted spaces", "X5.txt", {"1,2,\"", ' ', kLong, "\"" + x5_tail}, ""},
        {"a value of zeros and a last digit",
         "X5.txt",
         {"1,2,0.", '0', kLong, "7" + x5_tail},
         "0000000.00"},
        {"digits as an X5 depth beyond the fiftieth",
         "X5.txt",
         {fifty_x5 + "1,", '9', kLong, ",3" + x5_tail},
         nullptr},
    };
    for (const LongItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir source;
        c.text.WriteTo(source / c.file);
        if (std::string_view(c.name).find("X5 depth") != std::string_view::npos) {
            // Compared with an X100 depth, the long depth is read as a number.
            WriteBytes(source / "X100.txt", "1,2,1e300" + std::string(41, ',') + "\r\n");
        }
        TempDir target;
        const CliRun run = ConvertFolder(source.path(), target / "j.dat");
        EXPECT_LE(run.max_rss_kib, example_kib + kMoreThanTheExampleKiB);
        if (c.field == nullptr) {
            EXPECT_EQ(run.exit_code, 1);
            // The value is quoted by its first 32 characters and its length.
            EXPECT_NE(
                run.err.find(std::string(32, '9') + "…（" + std::to_string(kLong) + " 文字）"),
                std::string::npos)
                << run.err.substr(0, 300);
            EXPECT_LT(run.err.size(), 300u);
            continue;
        }
        EXPECT_EQ(run.exit_code, 0) << run.err.substr(0, 300);
        EXPECT_EQ(ToUtf8(FirstField(ReadBytes(target / "j.dat"), c.file)), c.field);
    }
}

TEST(LongItems, ALongTitleKeepsItsFirstFortyCharacters) {
    TempDir source;
    LongFile{"\"", 'T', kLong, "\",second\r\n"}.WriteTo(source / "titl01.txt");
    TempDir target;
    const CliRun run = ConvertFolder(source.path(), target / "j.dat");
    ASSERT_EQ(run.exit_code, 0) << run.err.substr(0, 300);
    EXPECT_EQ(ReadBytes(target / "j.dat").substr(10, 40), std::string(40, 'T'));
}

}  // namespace
}  // namespace kj::test
