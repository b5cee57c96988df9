// Two convert-all runs into the same new folder at once: neither fails
// because of the other, whether the other writes everything, the same files,
// or nothing at all (and so removes the folder it made).

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

TEST(PairedBatches, NeverFailEachOther) {
    TempDir dir;
    const fs::path good = dir / "good";
    const fs::path bad = dir / "bad";
    for (const char* site : {"a", "b", "c"}) {
        fs::create_directories(good);
        fs::copy(SourceDir() / "examples" / "sample-site", good / site,
                 fs::copy_options::recursive);
    }
    // Its one folder fails, so its run writes nothing.
    WriteBytes(bad / "z" / "X5.txt", "1,2,3\r\n");
    constexpr int kPairs = 200;
    for (int pair = 0; pair < kPairs; ++pair) {
        const fs::path out = dir / ("out" + std::to_string(pair));
        const fs::path other = pair % 2 == 0 ? bad : good;
        auto first = std::async(std::launch::async, [&] {
            return RunCli({"convert-all", Utf8(good), Utf8(out)});
        });
        const CliRun second = RunCli({"convert-all", Utf8(other), Utf8(out)});
        const CliRun good_run = first.get();
        ASSERT_EQ(good_run.exit_code, 0) << "pair " << pair << ": " << good_run.err;
        for (const char* site : {"a.dat", "b.dat", "c.dat"}) EXPECT_TRUE(fs::exists(out / site));
        if (other == bad) {
            ASSERT_EQ(second.exit_code, 1) << second.err;
            EXPECT_EQ(second.err.find("書き込めません"), std::string::npos) << second.err;
            EXPECT_EQ(second.err.find("作成できません"), std::string::npos) << second.err;
        } else {
            ASSERT_EQ(second.exit_code, 0) << "pair " << pair << ": " << second.err;
        }
    }
}

}  // namespace
}  // namespace kj::test
