#include "platform/drives.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "support/temp_dir.h"

namespace kj {
namespace {
namespace fs = std::filesystem;

// Drives C: and D: on temporary folders and Q: on a folder that does not
// exist. Restores the working directory the test found.
class DrivesTest : public ::testing::Test {
  protected:
    DrivesTest() {
        fs::create_directories(c_ / "home" / "u");
        fs::create_directories(d_ / "x");
    }
    ~DrivesTest() override { fs::current_path(working_); }

    Drives MakeDrives() const { return Drives({{'Q', c_ / "missing"}, {'C', c_}, {'D', d_}}); }

    const fs::path working_ = fs::current_path();
    test::TempDir c_temp_, d_temp_;
    const fs::path c_ = fs::canonical(c_temp_.path());
    const fs::path d_ = fs::canonical(d_temp_.path());
};

TEST_F(DrivesTest, StartsOnTheFirstReadyDriveWithoutMovingTheWorkingDirectory) {
    const Drives drives = MakeDrives();
    EXPECT_EQ(drives.CurrentDrive(), 'C');
    EXPECT_EQ(fs::current_path(), working_);
    EXPECT_EQ(drives.CurrentFolder('d'), d_);
    EXPECT_TRUE(drives.IsReady('c'));
    EXPECT_FALSE(drives.IsReady('Q'));
    EXPECT_FALSE(drives.IsReady('Z'));
}

TEST_F(DrivesTest, ResolvesPathTexts) {
    Drives drives = MakeDrives();
    ASSERT_TRUE(drives.SetCurrentFolder(c_ / "home" / "u"));
    ASSERT_TRUE(drives.SetCurrentDrive('D'));
    ASSERT_TRUE(drives.SetCurrentFolder(d_ / "x"));

    const struct {
        std::u16string text;
        std::optional<fs::path> expected;
    } cases[] = {
        {u"C:\\a\\b", c_ / "a" / "b"},
        {u"c:/a/b", c_ / "a" / "b"},
        {u"C:\\DATA\\\\SUB\\", c_ / "DATA" / "SUB"},
        {u"C:\\", c_},
        {u"C:a\\b", c_ / "home" / "u" / "a" / "b"},  // from C:'s current folder
        {u"C:", c_ / "home" / "u"},
        {u"C:..\\.\\v", c_ / "home" / "v"},
        {u"D:..\\..\\..", d_},            // never above the drive's root
        {u"a\\b", d_ / "x" / "a" / "b"},  // from the current drive's folder
        {u"\\a", d_ / "a"},
        {u"Q:\\a", c_ / "missing" / "a"},  // not ready, but in the table
        {u"C:\\データ\\表 1.txt", c_ / u8"データ" / u8"表 1.txt"},
        {u"Z:\\a", std::nullopt},
        {u"1:\\a", d_ / "x" / "1:" / "a"},  // no drive letter: an ordinary name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drives.Resolve(c.text), c.expected) << ToUtf8(c.text);
    }
}

// One step for each piece between backslashes, as Resolve gives the text up
// to it: a "/" inside a piece is no step of its own, ".." is one.
TEST_F(DrivesTest, ResolvesTheWayOfAPathTextStepByStep) {
    Drives drives = MakeDrives();
    ASSERT_TRUE(drives.SetCurrentFolder(c_ / "home" / "u"));
    using Way = std::vector<fs::path>;
    const struct {
        std::u16string text;
        std::optional<Way> expected;
    } cases[] = {
        {u"C:\\a\\b\\r.dat\\", Way{c_ / "a", c_ / "a" / "b", c_ / "a" / "b" / "r.dat"}},
        {u"C:\\a/b\\r.dat", Way{c_ / "a" / "b", c_ / "a" / "b" / "r.dat"}},
        {u"C:\\a\\..\\..\\b", Way{c_ / "a", c_, c_, c_ / "b"}},
        {u"C:\\", Way{}},
        {u"C:a\\b", Way{c_ / "home" / "u" / "a", c_ / "home" / "u" / "a" / "b"}},
        {u"Z:\\a\\b", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drives.ResolveWay(c.text), c.expected) << ToUtf8(c.text);
    }
}

TEST_F(DrivesTest, ShowsFoldersWithTheLetterOfTheDeepestDrive) {
    fs::create_directories(c_ / "media" / "usb" / "x");
    const Drives drives({{'C', c_}, {'D', c_ / "media" / "usb"}});
    const struct {
        fs::path folder;
        std::u16string shown;
    } cases[] = {
        {c_, u"C:\\"},
        {c_ / "home" / "u", u"C:\\home\\u"},
        {c_ / "media" / "usb", u"D:\\"},
        {c_ / "media" / "usb" / "x", u"D:\\x"},
        {c_ / "media" / "usbstick", u"C:\\media\\usbstick"},  // whole names only
        {c_ / u8"データ" / u8"表", u"C:\\データ\\表"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drives.ShowFolder(c.folder), c.shown) << c.folder;
        EXPECT_EQ(drives.Resolve(c.shown), c.folder) << c.folder;
    }
    EXPECT_EQ(drives.ShowFolder(c_ / "home" / ""), u"C:\\home");  // trailing separator
}

TEST_F(DrivesTest, WorkingDirectoryFollowsTheCurrentDriveAndFolder) {
    Drives drives = MakeDrives();
    EXPECT_FALSE(drives.SetCurrentDrive('Q'));  // not ready
    EXPECT_FALSE(drives.SetCurrentDrive('Z'));  // not in the table
    EXPECT_EQ(drives.CurrentDrive(), 'C');
    EXPECT_EQ(fs::current_path(), working_);

    // A folder of a drive that is not current is remembered, not entered.
    EXPECT_TRUE(drives.SetCurrentFolder(d_ / "x"));
    EXPECT_EQ(fs::current_path(), working_);
    EXPECT_TRUE(drives.SetCurrentDrive('d'));
    EXPECT_EQ(drives.CurrentDrive(), 'D');
    EXPECT_EQ(fs::current_path(), d_ / "x");

    EXPECT_TRUE(drives.SetCurrentFolder(d_));
    EXPECT_EQ(fs::current_path(), d_);
    EXPECT_FALSE(drives.SetCurrentFolder(d_ / "missing"));
    EXPECT_FALSE(drives.SetCurrentFolder("/"));  // on no drive
    EXPECT_EQ(drives.CurrentFolder('D'), d_);

    EXPECT_TRUE(drives.SetCurrentDrive('C'));
    EXPECT_EQ(fs::current_path(), c_);
}

TEST_F(DrivesTest, ADriveWhoseFolderWentAwayReturnsToItsRoot) {
    Drives drives = MakeDrives();
    ASSERT_TRUE(drives.SetCurrentFolder(d_ / "x"));
    fs::remove(d_ / "x");
    EXPECT_TRUE(drives.SetCurrentDrive('D'));
    EXPECT_EQ(fs::current_path(), d_);
    EXPECT_EQ(drives.CurrentFolder('D'), d_);
}

TEST_F(DrivesTest, AListWhoseFolderGoesMovesToTheNearestFolderThere) {
    Drives drives = MakeDrives();
    ASSERT_TRUE(drives.SetCurrentFolder(c_ / "home" / "u"));
    ASSERT_TRUE(drives.SetCurrentDrive('D'));
    ASSERT_TRUE(drives.SetCurrentFolder(d_ / "x"));
    // Windows removes no folder that is a working directory; the drive table
    // still has D:\x as the current folder of the current drive.
    fs::current_path(working_);

    // Up the same drive to the first folder still there.
    EXPECT_EQ(drives.NearestFolder(c_ / "home" / "u" / "gone" / "deeper"), c_ / "home" / "u");
    EXPECT_EQ(drives.NearestFolder(d_ / "x"), d_ / "x");
    fs::remove(d_ / "x");
    EXPECT_EQ(drives.NearestFolder(d_ / "x"), d_);

    // The current drive D: goes as a whole: the first ready drive, at its
    // current folder while that is there, else at its root.
    fs::path d_gone = d_;
    d_gone += u"-gone";
    fs::rename(d_, d_gone);
    EXPECT_EQ(drives.NearestFolder(d_ / "x"), c_ / "home" / "u");
    fs::remove(c_ / "home" / "u");
    EXPECT_EQ(drives.NearestFolder(d_ / "x"), c_);
    fs::rename(d_gone, d_);

    EXPECT_EQ(Drives({{'Q', c_ / "missing"}}).NearestFolder(c_ / "missing"), std::nullopt);
}

// The system's look tells which drives are there: one that came joins the
// table in letter order and can be used at once; one that went stays in
// the table, and is left out of the answer.
TEST_F(DrivesTest, DrivesThereFollowTheLookAndNewOnesJoinTheTable) {
    std::vector<Drive> system = {{'D', d_}, {'C', c_}};
    Drives drives({{'C', c_}, {'D', d_}}, [&](const std::vector<Drive>&) { return system; });
    EXPECT_EQ(drives.DrivesThere(), (std::vector<char>{'C', 'D'}));

    fs::create_directories(c_ / "stick");
    system = {{'C', c_}, {'e', c_ / "stick"}, {'B', d_ / "x"}};
    EXPECT_EQ(drives.DrivesThere(), (std::vector<char>{'B', 'C', 'E'}));
    std::vector<char> table;
    for (const Drive& drive : drives.table()) table.push_back(drive.letter);
    EXPECT_EQ(table, (std::vector<char>{'B', 'C', 'D', 'E'}));
    EXPECT_EQ(drives.Resolve(u"E:\\"), c_ / "stick");
    EXPECT_TRUE(drives.SetCurrentDrive('E'));
    EXPECT_EQ(drives.CurrentFolder('E'), c_ / "stick");

    // A table of the caller's own has its drives there, always.
    EXPECT_EQ(MakeDrives().DrivesThere(), (std::vector<char>{'Q', 'C', 'D'}));
}

}  // namespace
}  // namespace kj
