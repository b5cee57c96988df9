#include "platform/file_writing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileWriting, CreatesTheFileWithExactlyTheBytes) {
    TempDir dir;
    const std::string bytes("A\0B\xFF\r\n", 6);
    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", bytes));
    EXPECT_EQ(ReadBytes(dir / "out.dat"), bytes);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.dat"});  // no temporary left
}

TEST(FileWriting, ReplacesALongerFileAndKeepsItsPermissions) {
    TempDir dir;
    WriteBytes(dir / "out.dat", std::string(1000, 'x'));
    fs::permissions(dir / "out.dat",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "short"));
    EXPECT_EQ(ReadBytes(dir / "out.dat"), "short");
    EXPECT_EQ(fs::status(dir / "out.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FileWriting, MissingFolderFailsAndCreatesNothing) {
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir / "absent" / "out.dat", "bytes"),
              std::errc::no_such_file_or_directory);
    EXPECT_TRUE(Names(dir.path()).empty());
}

TEST(FileWriting, FailedReplaceRemovesTheTemporaryFile) {
    TempDir dir;
    WriteBytes(dir / "target" / "inside.txt", "kept");  // a folder stands where the file would go
    EXPECT_TRUE(WriteFileAtomically(dir / "target", "bytes"));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"target"});
    EXPECT_EQ(ReadBytes(dir / "target" / "inside.txt"), "kept");
}

}  // namespace
}  // namespace kj
