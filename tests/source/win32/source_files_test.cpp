/*
 * Checks on Windows how entries that exist but are no plain readable file are reported. Each test
 * puts entries into the fixture's folder, changes or locks them through the Win32 API, then looks
 * at the result. A hidden or system file counts as absent, while a folder or a locked file is a
 * failure of its own kind.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "source/source_file.h"
#include "source/source_folder.h"
#include "source/source_readers.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::FoundFile;
using test::Records;
using test::SourceFolder;
using FindSourceFileTest = SourceFolder;
using ReadersTest = SourceFolder;

TEST_F(FindSourceFileTest, FindsOnlyOrdinaryFilesThatAreNotHidden) {
    fs::create_directories(folder() / "a" / "X5.txt");
    Write("b/X5.txt", "");
    Write("c/X5.txt", "");
    ASSERT_TRUE(::SetFileAttributesW((folder() / "b" / "X5.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(::SetFileAttributesW((folder() / "c" / "X5.txt").c_str(), FILE_ATTRIBUTE_SYSTEM));

    const Result<std::optional<fs::path>> a = FindSourceFile(folder() / "a", "X5.txt");
    ASSERT_FALSE(a.ok()) << "a folder is no missing file";
    EXPECT_EQ(a.failure().kind, FailureKind::SourceNotFile);
    EXPECT_EQ(a.failure().found, fs::file_type::directory);
    EXPECT_EQ(FoundFile(folder() / "b", "X5.txt"), std::nullopt) << "a hidden file";
    EXPECT_EQ(FoundFile(folder() / "c", "X5.txt"), std::nullopt) << "a system file";
    ::SetFileAttributesW((folder() / "c" / "X5.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ReadersTest, PresentFileThatCannotBeReadFailsWithTheReason) {
    Write("X5.txt", Records(2, 11));
    // Found before the lock is taken, so the failure under test comes from the reader and not from
    // the lookup.
    const std::optional<fs::path> x5_file = Found("X5.txt");
    // Another program holds the file open and lets nobody else read it.
    const HANDLE locked = ::CreateFileW((folder() / "X5.txt").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    const Result<DepthTable> x5 = ReadX5Table({x5_file});
    ::CloseHandle(locked);

    // Asserted only once the handle is closed: a failed ASSERT returns at once and would leave the
    // file locked.
    ASSERT_FALSE(x5.ok());
    EXPECT_EQ(x5.failure().kind, FailureKind::SourceUnreadable);
    EXPECT_EQ(x5.failure().file, "X5.txt");
    EXPECT_EQ(x5.failure().error, std::errc::device_or_resource_busy);
}

}  // namespace
}  // namespace kj
