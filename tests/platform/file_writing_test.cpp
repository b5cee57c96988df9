/*
 * Checks that WriteFileAtomically leaves either the complete new file or, on failure, the folder
 * as it was. Each test writes into its own temporary folder, then compares the bytes and usually
 * the list of names there, which would betray a leftover temporary file. The call returns a
 * std::error_code, so EXPECT_FALSE means success.
 */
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

// Sorted because a directory iterator gives its entries in no specified order; only the last part
// of each path is kept, so lists compare without the temporary folder's name.
std::vector<fs::path> Names(const fs::path& folder) {
    std::vector<fs::path> names;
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
    EXPECT_EQ(Names(dir.path()), std::vector<fs::path>{"out.dat"});  // no temporary left
}

TEST(FileWriting, ReplacesALongerFile) {
    TempDir dir;
    // Writing over the old file in place without cutting it would leave 995 of its bytes after the
    // five new ones.
    WriteBytes(dir / "out.dat", std::string(1000, 'x'));
    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "short"));
    EXPECT_EQ(ReadBytes(dir / "out.dat"), "short");
    EXPECT_EQ(Names(dir.path()), std::vector<fs::path>{"out.dat"});
}

TEST(FileWriting, WritesUnderNamesOfAnyScript) {
    TempDir dir;
    const fs::path folder = dir / u"データ Ωé😀";
    fs::create_directory(folder);
    EXPECT_FALSE(WriteFileAtomically(folder / u"判定 😀.dat", "new"));
    // The first call creates the file and this one replaces it, so both ways meet the non-ASCII
    // name.
    EXPECT_FALSE(WriteFileAtomically(folder / u"判定 😀.dat", "newer"));
    EXPECT_EQ(ReadBytes(folder / u"判定 😀.dat"), "newer");
    EXPECT_EQ(Names(folder), std::vector<fs::path>{u"判定 😀.dat"});
}

TEST(FileWriting, RelativeDestinationIsTakenFromTheWorkingDirectory) {
    TempDir dir;
    const fs::path working = fs::current_path();
    fs::current_path(dir.path());
    // Both results are kept and checked only after the working directory is restored, since
    // Windows cannot remove the temporary folder while it is the working directory.
    const std::error_code created = WriteFileAtomically("out.dat", "new");
    const std::error_code replaced = WriteFileAtomically("out.dat", "newer");
    fs::current_path(working);
    EXPECT_FALSE(created);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadBytes(dir / "out.dat"), "newer");
    EXPECT_EQ(Names(dir.path()), std::vector<fs::path>{"out.dat"});
}

TEST(FileWriting, MissingFolderFailsAndCreatesNothing) {
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir / "absent" / "out.dat", "bytes"),
              std::errc::no_such_file_or_directory);
    EXPECT_TRUE(Names(dir.path()).empty());
}

TEST(FileWriting, FailedReplaceRemovesTheTemporaryFile) {
    TempDir dir;
    // The file inside keeps the folder from being empty, and its content shows later that the
    // failed call touched nothing there.
    WriteBytes(dir / "target" / "inside.txt", "kept");  // a folder stands where the file would go
    EXPECT_EQ(WriteFileAtomically(dir / "target", "bytes"), std::errc::is_a_directory);
    EXPECT_EQ(Names(dir.path()), std::vector<fs::path>{"target"});
    EXPECT_EQ(ReadBytes(dir / "target" / "inside.txt"), "kept");
}

}  // namespace
}  // namespace kj
