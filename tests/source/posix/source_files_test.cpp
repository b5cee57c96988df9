#include <gtest/gtest.h>

#include "source/source_file.h"
#include "source/source_folder.h"
#include "source/source_readers.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::FoundFile;
using test::SourceFolder;
using FindSourceFileTest = SourceFolder;
using ReadersTest = SourceFolder;

TEST_F(FindSourceFileTest, PrefersTheExactNameThenTheSmallestNameIgnoringCase) {
    Write("a/X5.txt", "");
    Write("a/x5.txt", "");
    Write("b/x5.txt", "");
    Write("b/X5.TXT", "");
    Write("b/X5.txt.bak", "");
    EXPECT_EQ(FoundFile(folder() / "a", "X5.txt"), folder() / "a" / "X5.txt");
    // No entry has the exact name here; of x5.txt and X5.TXT the second is smaller, as 'X' (0x58)
    // sorts before 'x' (0x78).
    EXPECT_EQ(FoundFile(folder() / "b", "X5.txt"), folder() / "b" / "X5.TXT");
    EXPECT_EQ(FoundFile(folder() / "b", "X1.txt"), std::nullopt);
    EXPECT_EQ(FoundFile(folder() / "missing", "X5.txt"), std::nullopt);
}

TEST_F(FindSourceFileTest, FindsOnlyOrdinaryFilesThatAreNotHidden) {
    fs::create_directories(folder() / "a" / "X5.txt");
    fs::create_directories(folder() / "b" / "X5.txt");
    Write("b/x5.txt", "");
    Write("c/.hidden.txt", "");
    Write("d/target", "");
    fs::create_directory_symlink(folder() / "a" / "X5.txt", folder() / "c" / "X5.txt");
    fs::create_symlink(folder() / "d" / "target", folder() / "d" / "X5.txt");
    fs::create_directory(folder() / "e");
    fs::create_symlink("nowhere", folder() / "e" / "X5.txt");

    EXPECT_EQ(FoundFile(folder() / "b", "X5.txt"), folder() / "b" / "x5.txt");
    EXPECT_EQ(FoundFile(folder() / "c", ".hidden.txt"), std::nullopt);
    EXPECT_EQ(FoundFile(folder() / "d", "X5.txt"), folder() / "d" / "X5.txt");
    // A name that holds something else, with no file of the name beside it,
    // is a failure that says what is there.
    const std::pair<const char*, fs::file_type> no_files[] = {
        {"a", fs::file_type::directory},
        {"c", fs::file_type::directory},  // a link to a folder
        {"e", fs::file_type::symlink},    // a link to nothing
    };
    for (const auto& [name, found] : no_files) {
        const Result<std::optional<fs::path>> result = FindSourceFile(folder() / name, "X5.txt");
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.failure().kind, FailureKind::SourceNotFile) << name;
        EXPECT_EQ(result.failure().file, folder() / name / "X5.txt");
        EXPECT_EQ(result.failure().found, found) << name;
    }
}

TEST_F(ReadersTest, PresentFileThatCannotBeReadFailsWithTheReason) {
    if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
    // An ordinary file whose first bytes cannot be read, even by root.
    fs::create_symlink("/proc/self/mem", folder() / "X5.txt");
    const Result<DepthTable> x5 = ReadX5Table({Found("X5.txt")});
    ASSERT_FALSE(x5.ok());
    EXPECT_EQ(x5.failure().kind, FailureKind::SourceUnreadable);
    EXPECT_EQ(x5.failure().file, "X5.txt");
    EXPECT_TRUE(x5.failure().error);  // the system's reason travels with the failure
}

}  // namespace
}  // namespace kj
