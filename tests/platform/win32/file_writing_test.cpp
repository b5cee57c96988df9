/*
 * Checks how an atomic write on Windows treats what already stands at the destination: a hidden
 * file, a read-only file or a symbolic link. Each test writes old bytes, calls
 * WriteFileAtomically, then looks at the bytes, the kind of entry and the number of entries, so a
 * temporary file left in the folder would show.
 */
#include "platform/file_writing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// A file that cannot be queried gives INVALID_FILE_ATTRIBUTES, which has every bit set. Testing
// one bit therefore means something only when the file exists, which the callers establish by
// reading its bytes first.
DWORD Attributes(const fs::path& file) {
    return ::GetFileAttributesW(file.c_str());
}

// Counts hidden files and subfolders too, one level deep; the iterator itself leaves out the . and
// .. entries.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Wine's ntdll exports this function and the one in Windows does not, so finding it tells the two
// apart.
bool UnderWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST(FileWritingOnWindows, AReplacedFileKeepsItsAttributes) {
    if (UnderWine()) GTEST_SKIP() << "Wine's ReplaceFileW does not carry the attributes over";
    test::TempDir dir;
    const fs::path file = dir / "out.dat";
    test::WriteBytes(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(test::ReadBytes(file), "new");
    EXPECT_TRUE(Attributes(file) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(FileWritingOnWindows, AReadOnlyDestinationIsRefusedAndKept) {
    test::TempDir dir;
    const fs::path file = dir / "out.dat";
    test::WriteBytes(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(WriteFileAtomically(file, "new"), std::errc::permission_denied);
    EXPECT_EQ(test::ReadBytes(file), "old");
    EXPECT_TRUE(Attributes(file) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Entries(dir.path()), 1u) << "no temporary file is left";
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A link stays a link, and the file it leads to is the one replaced.
TEST(FileWritingOnWindows, ALinkIsFollowedAndStays) {
    test::TempDir dir;
    test::WriteBytes(dir / "real.dat", "old");
    // Allowed without privileges where the developer mode is on; Wine says
    // it made the link and makes none.
    ::CreateSymbolicLinkW((dir / "link.dat").c_str(), L"real.dat",
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (!fs::is_symlink(dir / "link.dat")) GTEST_SKIP() << "no symbolic link could be made here";
    EXPECT_FALSE(WriteFileAtomically(dir / "link.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(test::ReadBytes(dir / "real.dat"), "new");
    // The two are link.dat and real.dat.
    EXPECT_EQ(Entries(dir.path()), 2u) << "no temporary file is left";
}

}  // namespace
}  // namespace kj
