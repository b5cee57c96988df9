/*
 * Checks the drive table on Windows, where drives, their letters and their current folders come
 * from the system. Drives::FromSystem reads the process's working directory and environment, so a
 * test sets these up before the call. The remaining tests build a Drives with a single drive C on
 * a temporary folder, to check comparison without regard to case and paths that name no drive.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// Expects a path that begins with its drive letter; an empty one makes at() throw. The letter is
// raised to upper case, 'c' to 'C', to match the letters in the table.
char LetterOf(const fs::path& path) {
    const wchar_t letter = path.native().at(0);
    return static_cast<char>(letter >= L'a' ? letter - L'a' + L'A' : letter);
}

// Changes a to z only and leaves other characters alone, so the result still names the same folder
// where case is ignored.
std::u16string AsciiUpper(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'a' && c <= u'z') c = c - u'a' + u'A';
    }
    return text;
}

class SystemDrives : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so the working directory has left temp_ by
    // the time its folder is removed.
    ~SystemDrives() override { fs::current_path(working_); }

    const fs::path working_ = fs::current_path();
    test::TempDir temp_;
    // Built from temp_, so it must be declared after it. The last part is added after canonical(),
    // which fails on a path that does not exist.
    const fs::path home_ = fs::canonical(temp_.path()) / "home";
};

TEST_F(SystemDrives, EveryDriveAtItsRootAndTheWorkingDirectoryCurrent) {
    fs::create_directories(home_ / "u");
    fs::current_path(home_);
    const Drives drives = Drives::FromSystem();

    ASSERT_FALSE(drives.table().empty());
    for (const Drive& drive : drives.table()) {
        // The backslash belongs to the root: "C:" alone would mean the current folder of that
        // drive.
        EXPECT_EQ(drive.root,
                  fs::path(std::wstring{static_cast<wchar_t>(drive.letter), L':', L'\\'}));
    }
    EXPECT_EQ(drives.CurrentDrive(), LetterOf(home_));
    EXPECT_TRUE(drives.IsReady(LetterOf(home_)));
    EXPECT_EQ(drives.CurrentFolder(LetterOf(home_)), home_);
    EXPECT_EQ(drives.Resolve(drives.ShowFolder(home_ / "u")), home_ / "u");
    EXPECT_EQ(drives.Resolve(u"u"), home_ / "u");
}

// Windows keeps one current folder per drive (in the hidden variables "=X:"
// of the environment), which a program started from a command prompt inherits.
TEST_F(SystemDrives, EachDriveStartsInTheFolderWindowsKeptForIt) {
    fs::current_path(temp_.path());
    char other = 0;
    for (const Drive& drive : Drives::FromSystem().table()) {
        // Takes the last drive in the table that is neither A, B nor the one holding the temporary
        // folder.
        if (drive.letter != LetterOf(temp_.path()) && drive.letter > 'B') other = drive.letter;
    }
    if (other == 0) GTEST_SKIP() << "needs a second drive";

    const std::wstring variable = {L'=', static_cast<wchar_t>(other), L':'};
    // The test does not create this folder; the table is expected to give the stored text back as
    // it is.
    const std::wstring kept = std::wstring{static_cast<wchar_t>(other)} + L":\\kj kept\\データ";
    ASSERT_TRUE(::SetEnvironmentVariableW(variable.c_str(), kept.c_str()));
    const Drives drives = Drives::FromSystem();
    ::SetEnvironmentVariableW(variable.c_str(), nullptr);

    EXPECT_EQ(drives.CurrentFolder(other), fs::path(kept));
    EXPECT_EQ(drives.CurrentDrive(), LetterOf(temp_.path()));
}

TEST(DrivesOnWindows, FoldersCompareRegardlessOfCase) {
    test::TempDir temp;
    const fs::path root = fs::canonical(temp.path());
    fs::create_directories(root / "Sub");
    Drives drives({{'C', root}});
    const fs::path upper = PathFromText(AsciiUpper(PathText(root / "Sub")));

    // The part below the root is shown in the spelling it was given, SUB, not as the folder was
    // created, Sub.
    EXPECT_EQ(drives.ShowFolder(upper), u"C:\\SUB");
    EXPECT_TRUE(drives.DriveHolding(upper));
    EXPECT_TRUE(drives.SetCurrentFolder(upper));
    // The root keeps the table's spelling, while SUB comes from the folder set just before.
    EXPECT_EQ(drives.Resolve(u"C:x"), root / "SUB" / "x");
}

TEST(DrivesOnWindows, ANetworkPathIsOnNoDriveAndASlashSeparates) {
    test::TempDir temp;
    const Drives drives({{'C', temp.path()}});
    // Two leading separators of either kind mark a network path, which passes unchanged; a single
    // one, as in /a/b, starts at the root of the current drive.
    EXPECT_EQ(drives.Resolve(u"\\\\server\\share\\a.dat"), fs::path(L"\\\\server\\share\\a.dat"));
    EXPECT_EQ(drives.Resolve(u"//server/share"), fs::path(L"//server/share"));
    EXPECT_EQ(drives.Resolve(u"/a/b"), temp / "a" / "b");
}

}  // namespace
}  // namespace kj
