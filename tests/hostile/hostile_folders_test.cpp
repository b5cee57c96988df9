// Hostile source folders fed to kalvor-judge-cli convert. Each run ends in
// success with a well-formed file or in a clear failure (exit 1 and a Japanese
// message), within 16 MiB, and a failure neither creates nor changes the
// destination. The conversion keeps only what it writes, so its memory does
// not grow with its input. How long the runs take is bench/hostile's to say.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "output/judgement_file_reader.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/hostile_sites.h"
#include "support/run_cli.h"
#include "support/source_records.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

constexpr long kProgramMemoryKiB = 16 * 1024;
// An emulator's own memory comes on top (hostile/CMakeLists.txt).
constexpr long kMemoryLimitKiB = kProgramMemoryKiB + KJ_HOSTILE_EMULATOR_MEMORY_KIB;
constexpr std::string_view kOldDestination = "bytes of an older file, kept on failure";

// A Japanese character in UTF-8: kana (U+3040-U+30FF) or a kanji (U+4E00-U+9FFF).
bool HasJapanese(std::string_view utf8) {
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
        if (b0 == 0xE3 && b1 >= 0x81 && b1 <= 0x83) return true;
        if (b0 >= 0xE4 && b0 <= 0xE9) return true;
    }
    return false;
}

void ExpectWithinMemoryLimit(const CliRun& run) {
#ifndef KJ_HOSTILE_NO_LIMITS
    EXPECT_LE(run.max_rss_kib, kMemoryLimitKiB);
#endif
    ::testing::Test::RecordProperty("max_rss_kib", static_cast<int>(run.max_rss_kib));
}

// What a conversion gave: the file written, or nothing when it failed.
using Written = std::optional<std::string>;

// Converts the folder twice, onto a missing destination and onto an existing
// file, and checks both runs; the file written, if any.
Written Convert(const fs::path& source) {
    TempDir target;
    const fs::path destination = target / "judge.dat";
    const std::vector<std::string> args{"convert", ToUtf8(PathText(source)),
                                        ToUtf8(PathText(destination))};

    const CliRun first = RunCli(args);
    ExpectWithinMemoryLimit(first);
    Written written;
    if (first.exit_code == 0) {
        written = ReadBytes(destination);
        const JudgementFileReading reading = ReadJudgementFile(*written);
        EXPECT_TRUE(std::holds_alternative<JudgementFileContents>(reading));
    } else {
        EXPECT_EQ(first.exit_code, 1) << first.err;
        EXPECT_TRUE(HasJapanese(first.err)) << first.err;
        EXPECT_FALSE(fs::exists(destination));
    }

    // The older file is no judgement file: replacing it takes --force.
    WriteBytes(destination, kOldDestination);
    std::vector<std::string> forced = args;
    forced.insert(forced.begin() + 1, "--force");
    const CliRun second = RunCli(forced);
    ExpectWithinMemoryLimit(second);
    EXPECT_EQ(second.exit_code, first.exit_code);
    EXPECT_EQ(ReadBytes(destination), written ? *written : std::string(kOldDestination));
    // No temporary file is left beside the destination.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.path()), fs::directory_iterator()), 1);
    return written;
}

JudgementFileContents Contents(const Written& written) {
    EXPECT_TRUE(written.has_value());
    if (!written) return {};
    const JudgementFileReading reading = ReadJudgementFile(*written);
    return std::holds_alternative<JudgementFileContents>(reading)
               ? std::get<JudgementFileContents>(reading)
               : JudgementFileContents{};
}

void CopySampleSite(const fs::path& to) {
    fs::copy(SourceDir() / "examples" / "sample-site", to, fs::copy_options::recursive);
}

// `records` records of eleven items with depths 1, 2, 3, ...
std::string X5Records(int records) {
    return SourceRecords(records, 11, [](int r, int i) {
        static const char* const kRest[] = {"5", "N", "1", "2", "3", "4", "5", "6", "7"};
        return i <= 2 ? std::to_string(r) : std::string(kRest[i - 3]);
    });
}

TEST(HostileFolders, BinaryGarbageInEveryFile) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        TempDir source;
        WriteGarbageSite(source.path(), seed);
        Convert(source.path());
    }
}

TEST(HostileFolders, FiftyMegabytesOfCommasFailsAsTooManyRecords) {
    TempDir source;
    WriteBytes(source / "X1.txt", std::string(50 * 1024 * 1024, ','));
    EXPECT_FALSE(Convert(source.path()));
}

// A legal file larger than the memory allowed: its long items are dropped as
// they are read, never held.
TEST(HostileFolders, LegalFileLargerThanTheMemoryLimit) {
    TempDir source;
    {
        // Gone before the conversion runs: a child starts as a copy of this
        // process, and its peak memory would count the text.
        std::string x1;
        const std::string filler(2100, '7');
        for (int r = 1; r <= 32767; ++r) x1 += std::to_string(r) + ",1.5," + filler + ",4\r\n";
        ASSERT_GT(x1.size(), static_cast<std::size_t>(kProgramMemoryKiB) * 1024 * 4);
        WriteBytes(source / "X1.txt", x1);
    }
    const JudgementFileContents contents = Contents(Convert(source.path()));
    EXPECT_EQ(contents.layer_depths.size(), 50u);
}

TEST(HostileFolders, RecordCountLimit) {
    TempDir fits;
    WriteBytes(fits / "X5.txt", X5Records(32767));
    const JudgementFileContents contents = Contents(Convert(fits.path()));
    ASSERT_EQ(contents.points.size(), 50u);
    EXPECT_EQ(contents.points[49].depth, u"0000050.00");

    TempDir beyond;
    WriteBytes(beyond / "X5.txt", X5Records(32768));
    EXPECT_FALSE(Convert(beyond.path()));
}

TEST(HostileFolders, LinesOfOneMegabyteReadLikeShortOnes) {
    TempDir long_lines;
    WriteLongLineSite(long_lines.path(), 1024 * 1024);
    TempDir short_lines;
    WriteLongLineSite(short_lines.path(), 0);
    const Written expected = Convert(short_lines.path());
    ASSERT_TRUE(expected);
    EXPECT_EQ(Convert(long_lines.path()), expected);
}

TEST(HostileFolders, NumberOfOneMegabyteDigitsFails) {
    TempDir source;
    WriteLongNumberSite(source.path(), 1024 * 1024);
    EXPECT_FALSE(Convert(source.path()));
}

TEST(HostileFolders, NulBytesInsideItems) {
    TempDir source;
    WriteBytes(source / "titl01.txt", std::string("ti\0tle\0", 7));
    WriteBytes(source / "X1.txt", std::string("1,\0\0,3,4\r\n2,2\0.5,3,4\r\n", 23));
    WriteBytes(source / "X5.txt", std::string(4096, '\0'));
    Convert(source.path());
}

TEST(HostileFolders, InvalidCodePage932Sequences) {
    TempDir source;
    // Lead bytes without a trail byte, bytes no character starts with, a lead
    // byte as the very last byte.
    const std::string bad = "\x81\x20\xFD\xFE\xFF\x80\xA0\x82\x0D\x0A\x9F";
    WriteBytes(source / "titl01.txt", bad);
    WriteBytes(source / "X1.txt", "1," + bad + ",3,4\r\n2,\x81,3,\x81");
    WriteBytes(source / "X5.txt", "1,\xE0\x2C,3,4,5,6,7,8,9,10,11\r\n");
    Convert(source.path());
}

TEST(HostileFolders, NeverClosedQuote) {
    TempDir source;
    WriteBytes(source / "titl01.txt", "\"a title, never closed\r\nsecond line\r\n");
    WriteBytes(source / "X5.txt", "1,1.5,2,4,5,6,7,8,9,10,11\r\n2,\"2.5,3,4,5,6,7,8,9,10,11\r\n");
    Convert(source.path());
}

// A folder, or a link to one, under a source file's name is no source file:
// the run goes as if the name were absent. (Windows lets only some users make
// links; without one the folder alone is tried.)
// A source name that holds something other than a file is no missing file:
// the user put something there, and the run fails naming it and what it is,
// unless a file of the name in other letters stands beside it.
TEST(HostileFolders, SourceNameThatHoldsNoFileIsAFailureNamingIt) {
    struct Case {
        const char* name;
        bool (*make)(const fs::path& x5);  // false where this system cannot make it
        const char* what;                  // nullptr: converts, from the file beside it
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& x5) { return fs::create_directory(x5); }, "フォルダ"},
        {"a link to a folder",
         [](const fs::path& x5) {
             std::error_code no_links;
             fs::create_directory_symlink(x5.parent_path().parent_path(), x5, no_links);
             return !no_links;
         },
         "フォルダ"},
#ifndef _WIN32
        {"a pipe", [](const fs::path& x5) { return mkfifo(x5.c_str(), 0600) == 0; },
         "名前付きパイプ"},
        {"a device",
         [](const fs::path& x5) {
             fs::create_symlink("/dev/null", x5);
             return true;
         },
         "デバイス"},
        {"a link to nothing",
         [](const fs::path& x5) {
             fs::create_symlink("nowhere.txt", x5);
             return true;
         },
         "行き先のないシンボリックリンク"},
        {"a folder beside the file in other letters",
         [](const fs::path& x5) {
             fs::copy_file(SourceDir() / "examples" / "sample-site" / "X5.txt",
                           x5.parent_path() / "x5.TXT");
             return fs::create_directory(x5);
         },
         nullptr},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        CopySampleSite(dir / "site");
        fs::remove(dir / "site" / "X5.txt");
        if (!c.make(dir / "site" / "X5.txt")) continue;
        const CliRun run = RunCli({"convert", Utf8(dir / "site"), Utf8(dir / "judge.dat")});
        if (!c.what) {
            EXPECT_EQ(run.exit_code, 0) << run.err;
            EXPECT_EQ(run.out.find("X5.txt がありません"), std::string::npos) << run.out;
            continue;
        }
        EXPECT_EQ(run.exit_code, 1) << run.out;
        EXPECT_NE(run.err.find(Utf8(dir / "site" / "X5.txt")), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.what), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "judge.dat"));
    }
}

}  // namespace
}  // namespace kj::test
