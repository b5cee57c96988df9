#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "output/existing_destination.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

using test::TempDir;
using test::WriteBytes;

// What a link leads to is what would be replaced; a FIFO or a device is
// never opened, so the examination cannot wait for a writer.
TEST(ExamineDestination, FollowsLinksAndNeverOpensSpecialFiles) {
    namespace fs = std::filesystem;
    TempDir dir;
    std::string judgement = "TITLE";
    judgement.resize(80, ' ');
    judgement += std::string("LAYER") + std::string(8, ' ') + std::string(2, '\0');
    judgement.resize(160, ' ');
    judgement += std::string("POINT") + std::string(8, ' ') + std::string(2, '\0');
    judgement.resize(240, ' ');
    WriteBytes(dir / "judgement.dat", judgement);
    WriteBytes(dir / "sheet.csv", "a,b\r\n");
    fs::create_symlink(dir / "judgement.dat", dir / "to-judgement");
    fs::create_symlink(dir / "sheet.csv", dir / "to-sheet");
    fs::create_symlink(dir / "gone", dir / "dangling");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    EXPECT_EQ(ExamineDestination(dir / "to-judgement"), ExistingDestination::JudgementFile);
    EXPECT_EQ(ExamineDestination(dir / "to-sheet"), ExistingDestination::OtherFile);
    EXPECT_EQ(ExamineDestination(dir / "dangling"), ExistingDestination::Absent);
    EXPECT_EQ(ExamineDestination(dir / "fifo"), ExistingDestination::NotRegularFile);
    EXPECT_EQ(ExamineDestination("/dev/zero"), ExistingDestination::NotRegularFile);
}

}  // namespace
}  // namespace kj
