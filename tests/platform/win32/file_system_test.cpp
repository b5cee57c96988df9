/*
 * Exercises the file helpers against real Windows entries: ordinary files, folders, device names,
 * attributes, file creation and case folding. Tests that touch the disk fill a temporary folder of
 * their own and question the helpers about its entries, while the folding test works on names
 * alone. OpenOrCreateFile returns an error code that reads as false on success, so EXPECT_FALSE
 * around it means that the call worked.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/native_path.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// ASSERT_TRUE returns only from this helper, so a failure is recorded but the calling test carries
// on.
void SetAttributes(const fs::path& path, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), attributes)) << path;
}

TEST(FileSystemOnWindows, OnlyFilesOnADiskAreOrdinaryFiles) {
    test::TempDir dir;
    test::WriteBytes(dir / "file.txt", "x");
    fs::create_directory(dir / "folder.txt");
    EXPECT_TRUE(IsOrdinaryFile(dir / "file.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "folder.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "none.txt"));
    EXPECT_FALSE(IsOrdinaryFile(dir / "NUL"));  // a device in every folder
}

TEST(FileSystemOnWindows, HiddenAndSystemFilesAreHidden) {
    test::TempDir dir;
    for (const char* name : {"hidden.txt", "system.txt", "plain.txt", ".dot.txt"}) {
        test::WriteBytes(dir / name, "x");
    }
    SetAttributes(dir / "hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes(dir / "system.txt", FILE_ATTRIBUTE_SYSTEM);
    EXPECT_TRUE(IsHiddenFile(dir / "hidden.txt"));
    EXPECT_TRUE(IsHiddenFile(dir / "system.txt"));
    EXPECT_FALSE(IsHiddenFile(dir / "plain.txt"));
    EXPECT_FALSE(IsHiddenFile(dir / ".dot.txt"));  // a leading dot hides nothing here
    // FILE_ATTRIBUTE_NORMAL replaces the other attributes, so the system mark is gone before dir
    // goes out of scope.
    SetAttributes(dir / "system.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystemOnWindows, OpenOrCreateMakesAMissingFileAndLeavesAnExistingOneAlone) {
    test::TempDir dir;
    test::WriteBytes(dir / "kept.dat", "content");
    // Starts as true, so the check below proves that the call wrote false and did not just leave
    // the variable untouched.
    bool created = true;
    EXPECT_FALSE(OpenOrCreateFile(dir / "kept.dat", &created));
    EXPECT_FALSE(created);
    EXPECT_EQ(test::ReadBytes(dir / "kept.dat"), "content");

    // created is false by now, so true must come from this call. The emoji takes a surrogate pair
    // in UTF-16.
    EXPECT_FALSE(OpenOrCreateFile(dir / u"新しい 😀.dat", &created));
    EXPECT_TRUE(created);
    EXPECT_EQ(fs::file_size(dir / u"新しい 😀.dat"), 0u);

    EXPECT_EQ(OpenOrCreateFile(dir / "absent" / "new.dat"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(dir / "absent"));
    EXPECT_EQ(OpenOrCreateFile(dir.path()), std::errc::is_a_directory);
}

TEST(FileSystemOnWindows, FoldersThatCanBeEnteredAndListed) {
    test::TempDir dir;
    test::WriteBytes(dir / "file.txt", "x");
    EXPECT_TRUE(CanEnterFolder(dir.path()));
    EXPECT_TRUE(CanListFolder(dir.path()));
    EXPECT_FALSE(CanEnterFolder(dir / "file.txt"));
    EXPECT_FALSE(CanEnterFolder(dir / "absent"));
    EXPECT_FALSE(CanListFolder(dir / "absent"));
}

// Names the file system takes for one entry fold to one form, in any script.
TEST(FileSystemOnWindows, CaseFoldedNamesMeetWhereTheFileSystemIgnoresCase) {
    EXPECT_EQ(CaseFoldedName(u"Site.dat"), CaseFoldedName(u"SITE.DAT"));
    // Greek, accented Latin and full-width letters, each with its case swapped between the two
    // names.
    EXPECT_EQ(CaseFoldedName(u"Ωé Ａ.dat"), CaseFoldedName(u"ωÉ ａ.DAT"));
    EXPECT_NE(CaseFoldedName(u"現場1.dat"), CaseFoldedName(u"現場2.dat"));
    EXPECT_NE(CaseFoldedName(u"a.dat"), CaseFoldedName(u"a.dat.dat"));
}

}  // namespace
}  // namespace kj
