// Many convert runs replacing one judgement file at the same moment, while
// others read it: every read finds the old file or one whole new one (never
// an empty or a cut one), no run refuses the file as no judgement file, and
// nothing is left beside it. bench/many-writers does the same with more
// writers, for longer, and with writers killed.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
TEST(ManyWriters, EveryReadIsWholeAndNoRunIsRefused) {
    constexpr int kWriters = 16;
    constexpr int kRunsEach = 80;
    TempDir dir;
    // Two sources of different lengths, so that a read of one file's length
    // and another's bytes shows.
    const fs::path whole = SourceDir() / "examples" / "sample-site";
    const fs::path part = dir / "part";
    fs::copy(whole, part);
    fs::remove(part / "X100.txt");
    fs::create_directory(dir / "out");
    const fs::path destination = dir / "out" / "judge.dat";
    const std::string whole_file = ReadBytes(SourceDir() / "examples" / "sample-site.expected.dat");
    ASSERT_EQ(RunCli({"convert", Utf8(part), Utf8(dir / "part.dat")}).exit_code, 0);
    const std::string old_file = ReadBytes(dir / "part.dat");
    WriteBytes(destination, old_file);

    std::atomic<bool> writing{true};
    auto read_loop = [&] {
        long not_whole = 0;
        while (writing.load()) {
            const std::string read = ReadBytes(destination);
            if (read != whole_file && read != old_file) ++not_whole;
        }
        return not_whole;
    };
    std::vector<std::future<long>> readers;
    for (int i = 0; i < 2; ++i) readers.push_back(std::async(std::launch::async, read_loop));

    std::vector<std::future<std::string>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::async(std::launch::async, [&, w] {
            std::string failures;
            for (int run = 0; run < kRunsEach; ++run) {
                const fs::path& source = (w + run) % 2 == 0 ? whole : part;
                const CliRun converted = RunCli({"convert", Utf8(source), Utf8(destination)});
                if (converted.exit_code != 0) failures += converted.err;
            }
            return failures;
        }));
    }
    std::string failures;
    for (auto& writer : writers) failures += writer.get();
    // The first failure says what went wrong; the rest repeat it.
    writing.store(false);
    long not_whole = 0;
    for (auto& reader : readers) not_whole += reader.get();

    EXPECT_TRUE(failures.empty()) << failures.substr(0, failures.find('\n'));
    EXPECT_EQ(not_whole, 0) << "reads that were neither the old file nor a whole new one";
    const std::string last = ReadBytes(destination);
    EXPECT_TRUE(last == whole_file || last == old_file);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 1);
}
#endif

}  // namespace
}  // namespace kj::test
