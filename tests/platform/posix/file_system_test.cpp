/*
 * Checks the POSIX behaviour of the file system helpers: what counts as an ordinary file, which
 * names are hidden, how a file is opened or created, and how names fold and which are reserved.
 * The tests that need real files and links make them in a temporary folder; the others pass bare
 * names that need not exist.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include "platform/native_path.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(FileSystem, OnlyOrdinaryFilesAndLinksToThemAreFiles) {
    test::TempDir dir;
    test::WriteBytes(dir / "file.txt", "x");
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink(dir / "file.txt", dir / "file-link.txt");
    fs::create_directory_symlink(dir / "folder.txt", dir / "folder-link.txt");
    // The target is never made, so following this link finds nothing.
    fs::create_symlink(dir / "none.txt", dir / "broken-link.txt");

    // Links are judged by what they lead to: file-link.txt counts as a file, folder-link.txt does
    // not, and the .txt ending plays no part.
    EXPECT_TRUE(IsOrdinaryFile(dir / "file.txt"));
    EXPECT_TRUE(IsOrdinaryFile(dir / "file-link.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "folder.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "folder-link.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "broken-link.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "none.txt"));
}

TEST(FileSystem, NamesBeginningWithADotAreHidden) {
    EXPECT_TRUE(IsHiddenFile("/some/folder/.X5.txt"));
    // Only the last part of the path counts; a hidden folder above does not make the file hidden.
    EXPECT_FALSE(IsHiddenFile("/some/.folder/X5.txt"));
    EXPECT_FALSE(IsHiddenFile(""));
}

TEST(FileSystem, OpenOrCreateMakesAMissingFileAndLeavesAnExistingOneAlone) {
    test::TempDir dir;
    test::WriteBytes(dir / "kept.dat", "content");
    // Starts as true so that the false expected below must have been written by the call.
    bool created = true;
    EXPECT_FALSE(OpenOrCreateFile(dir / "kept.dat", &created));
    EXPECT_EQ(test::ReadBytes(dir / "kept.dat"), "content");
    EXPECT_FALSE(created);

    EXPECT_FALSE(OpenOrCreateFile(dir / "new.dat", &created));
    EXPECT_TRUE(fs::is_regular_file(dir / "new.dat"));
    EXPECT_EQ(fs::file_size(dir / "new.dat"), 0u);
    EXPECT_TRUE(created);
    // Empty now, but there before this call.
    EXPECT_FALSE(OpenOrCreateFile(dir / "new.dat", &created));
    EXPECT_FALSE(created);

    // Only the file itself may be created, never the folders above it, and a failure reports
    // created as false.
    EXPECT_EQ(OpenOrCreateFile(dir / "absent" / "new.dat", &created),
              std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(dir / "absent"));
    EXPECT_FALSE(created);
    EXPECT_EQ(OpenOrCreateFile(dir.path(), &created), std::errc::is_a_directory);
    EXPECT_FALSE(created);
}

// ASCII letters fold, as any case-insensitive volume folds them; other bytes
// stay as they are.
TEST(FileSystem, CaseFoldedNamesMeetInAsciiLetters) {
    EXPECT_EQ(CaseFoldedName("Site.dat"), CaseFoldedName("SITE.DAT"));
    // Only the A differs here, and it folds although the name also holds multi-byte characters.
    EXPECT_EQ(CaseFoldedName(u8"現場A.dat"), CaseFoldedName(u8"現場a.dat"));
    EXPECT_NE(CaseFoldedName(u8"Ω.dat"), CaseFoldedName(u8"ω.dat"));
}

// Windows' device names and trailing points are ordinary names here.
TEST(FileSystem, NoNameIsReserved) {
    for (const char* name : {"CON", "nul.dat", "COM1", "lpt9.txt", "a.", "b "}) {
        EXPECT_FALSE(IsReservedName(name)) << name;
    }
}

}  // namespace
}  // namespace kj
