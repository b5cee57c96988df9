#include "form/form_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

// The lists of one side of a window: a drive list that remembers what it
// was told to show, and a folder list that takes any folder it can list on a
// drive of the table, as the windows' lists do.
class ListsDouble : public DriveFolderLists {
  public:
    explicit ListsDouble(const Drives& drives) : drives_(drives) {}

    char ShownDrive() const override { return drive; }
    void ShowDriveQuietly(char letter) override { drive = letter; }
    fs::path Folder() const override { return folder; }
    bool SetFolder(const fs::path& to) override {
        if (!CanListFolder(to) || !drives_.DriveHolding(to)) return false;
        folder = NormalFolder(to);
        ++changes;
        return true;
    }

    char drive = 'C';
    fs::path folder;
    int changes = 0;

  private:
    const Drives& drives_;
};

// C: and D: are folders of a temporary folder; E: stands for a drive
// without a medium.
class FormEventsTest : public ::testing::Test {
  protected:
    FormEventsTest() {
        fs::create_directories(c_ / "site" / "sub");
        fs::create_directories(d_ / "data");
        test::WriteBytes(c_ / "site" / "X5.txt", "");
    }
    fs::path Normal(const fs::path& folder) const { return AbsoluteNormalFolder(folder); }

    test::WorkingDirectoryKeeper keeper_;
    test::TempDir temp_;
    fs::path c_ = temp_ / "c";
    fs::path d_ = temp_ / "d";
    Drives drives_{{{'C', temp_ / "c"}, {'D', temp_ / "d"}, {'E', temp_ / "no-medium"}}};
    ListsDouble lists_{drives_};
};

TEST_F(FormEventsTest, BothSidesStartOnTheCurrentDrivesCurrentFolder) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    ASSERT_TRUE(drives_.SetCurrentFolder(d_ / "data"));
    ListsDouble source(drives_);
    ShowStartFolders(drives_, lists_, source);
    for (const ListsDouble* side : {&lists_, &source}) {
        EXPECT_EQ(side->drive, 'D');
        EXPECT_EQ(side->folder, Normal(d_ / "data"));
    }
}

TEST_F(FormEventsTest, DriveChosenMovesTheListsToTheDrivesCurrentFolderAndMakesItCurrent) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    ASSERT_TRUE(drives_.SetCurrentFolder(d_ / "data"));
    ASSERT_TRUE(drives_.SetCurrentDrive('C'));
    lists_.folder = Normal(c_ / "site");
    lists_.drive = 'D';
    DriveChosen(drives_, lists_);
    EXPECT_EQ(lists_.folder, Normal(d_ / "data"));
    EXPECT_EQ(lists_.drive, 'D');
    EXPECT_EQ(drives_.CurrentDrive(), 'D');
}

TEST_F(FormEventsTest, DriveWithoutMediumLeavesTheFolderAndGoesBackToItsDrive) {
    lists_.folder = Normal(c_ / "site");
    lists_.drive = 'E';
    DriveChosen(drives_, lists_);
    EXPECT_EQ(lists_.folder, Normal(c_ / "site"));
    EXPECT_EQ(lists_.changes, 0);
    EXPECT_EQ(lists_.drive, 'C');
    EXPECT_EQ(drives_.CurrentDrive(), 'C');
}

TEST_F(FormEventsTest, FolderGoneMovesToTheNearestFolderLeft) {
    lists_.folder = Normal(c_ / "site" / "sub");
    fs::remove_all(c_ / "site");
    FolderGone(drives_, lists_);
    EXPECT_EQ(lists_.folder, Normal(c_));
    EXPECT_EQ(lists_.drive, 'C');
}

TEST_F(FormEventsTest, DriveGoneMovesTheListsAndTheCurrentDriveToOneThatIsReady) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    lists_.folder = Normal(d_ / "data");
    lists_.drive = 'D';
    // Windows keeps a working directory from being removed; a medium goes all the same.
    fs::current_path(temp_.path());
    fs::remove_all(d_);
    FolderGone(drives_, lists_);
    EXPECT_EQ(lists_.folder, Normal(c_));
    EXPECT_EQ(lists_.drive, 'C');
    EXPECT_EQ(drives_.CurrentDrive(), 'C');
}

TEST_F(FormEventsTest, DropsTakeOnePathOfTheRightKindOnADrive) {
    const fs::path site = c_ / "site";
    const fs::path file = c_ / "site" / "X5.txt";
    test::WriteBytes(temp_ / "outside.dat", "");
    struct Case {
        const char* name;
        std::vector<fs::path> paths;
        DropSide side;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"a folder on the source side", {site}, DropSide::Source, true},
        {"a folder on the destination side", {site}, DropSide::Destination, true},
        {"a file on the destination side", {file}, DropSide::Destination, true},
        {"a file on the source side", {file}, DropSide::Source, false},
        {"two folders", {site, site / "sub"}, DropSide::Source, false},
        {"nothing", {}, DropSide::Destination, false},
        {"a path that is not there", {c_ / "gone"}, DropSide::Destination, false},
        {"a file no drive holds", {temp_ / "outside.dat"}, DropSide::Destination, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TakeDrop(drives_, c.paths, c.side).has_value(), c.taken) << c.name;
    }
}

TEST_F(FormEventsTest, FileDroppedOnTheDestinationChoosesItsFolderAndNamesIt) {
    const auto taken = TakeDrop(drives_, {c_ / "site" / "X5.txt"}, DropSide::Destination);
    ASSERT_TRUE(taken);
    std::u16string text;
    ASSERT_TRUE(Drop(drives_, lists_, *taken, [&](const std::u16string& t) { text = t; }));
    EXPECT_EQ(lists_.folder, Normal(c_ / "site"));
    EXPECT_EQ(text, u"C:\\site\\X5.txt");

    // In a drive's root the box shows a single backslash.
    test::WriteBytes(d_ / "r.dat", "");
    const auto at_root = TakeDrop(drives_, {d_ / "r.dat"}, DropSide::Destination);
    ASSERT_TRUE(at_root);
    ASSERT_TRUE(Drop(drives_, lists_, *at_root, [&](const std::u16string& t) { text = t; }));
    EXPECT_EQ(text, u"D:\\r.dat");
    EXPECT_EQ(lists_.drive, 'D');
}

TEST_F(FormEventsTest, FolderDroppedMovesBothListsAndLeavesTheBoxToTheFolderList) {
    const auto taken = TakeDrop(drives_, {d_ / "data"}, DropSide::Destination);
    ASSERT_TRUE(taken);
    bool text_set = false;
    ASSERT_TRUE(Drop(drives_, lists_, *taken, [&](const std::u16string&) { text_set = true; }));
    EXPECT_EQ(lists_.folder, Normal(d_ / "data"));
    EXPECT_EQ(lists_.drive, 'D');
    EXPECT_FALSE(text_set);
    EXPECT_EQ(FolderBoxText(drives_, lists_.folder), u"D:\\data");
    EXPECT_EQ(FolderBoxText(drives_, d_), u"D:\\");
}

}  // namespace
}  // namespace kj::form
