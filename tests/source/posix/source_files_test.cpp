#include <gtest/gtest.h>

#include "source/source_folder.h"
#include "source/source_readers.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::SourceFolder;
using FindSourceFileTest = SourceFolder;
using CountRecordsTest = SourceFolder;

TEST_F(FindSourceFileTest, PrefersTheExactNameThenTheSmallestNameIgnoringCase) {
    Write("a/X5.txt", "");
    Write("a/x5.txt", "");
    Write("b/x5.txt", "");
    Write("b/X5.TXT", "");
    Write("b/X5.txt.bak", "");
    EXPECT_EQ(FindSourceFile(folder() / "a", "X5.txt"), folder() / "a" / "X5.txt");
    EXPECT_EQ(FindSourceFile(folder() / "b", "X5.txt"), folder() / "b" / "X5.TXT");
    EXPECT_EQ(FindSourceFile(folder() / "b", "X1.txt"), std::nullopt);
    EXPECT_EQ(FindSourceFile(folder() / "missing", "X5.txt"), std::nullopt);
}

TEST_F(FindSourceFileTest, FindsOnlyOrdinaryFilesThatAreNotHidden) {
    fs::create_directories(folder() / "a" / "X5.txt");
    fs::create_directories(folder() / "b" / "X5.txt");
    Write("b/x5.txt", "");
    Write("c/.hidden.txt", "");
    Write("d/target", "");
    fs::create_directory_symlink(folder() / "a" / "X5.txt", folder() / "c" / "X5.txt");
    fs::create_symlink(folder() / "d" / "target", folder() / "d" / "X5.txt");

    EXPECT_EQ(FindSourceFile(folder() / "a", "X5.txt"), std::nullopt) << "a folder";
    EXPECT_EQ(FindSourceFile(folder() / "b", "X5.txt"), folder() / "b" / "x5.txt");
    EXPECT_EQ(FindSourceFile(folder() / "c", "X5.txt"), std::nullopt) << "a link to a folder";
    EXPECT_EQ(FindSourceFile(folder() / "c", ".hidden.txt"), std::nullopt);
    EXPECT_EQ(FindSourceFile(folder() / "d", "X5.txt"), folder() / "d" / "X5.txt");
}

TEST_F(CountRecordsTest, PresentFileThatCannotBeReadFailsWithTheReason) {
    if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
    // An ordinary file whose first bytes cannot be read, even by root.
    fs::create_symlink("/proc/self/mem", folder() / "X5.txt");
    Result<int> count = CountRecords(folder() / "X5.txt", 11);
    ASSERT_FALSE(count.ok());
    EXPECT_EQ(count.failure().kind, FailureKind::SourceUnreadable);
    EXPECT_EQ(count.failure().file, "X5.txt");
    EXPECT_TRUE(count.failure().error);  // the system's reason travels with the failure

    TextTable depths(1), values(1);
    MaybeFailure failure = ReadX5Table(folder(), depths, values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::SourceUnreadable);
}

}  // namespace
}  // namespace kj
