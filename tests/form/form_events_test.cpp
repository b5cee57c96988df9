/*
 * Checks the rules that tie a drive list and a folder list together: where they start, where they
 * go when a drive is chosen or a folder vanishes, and what a drop of paths does to them. Each test
 * sets up real folders and the current drive, calls one of the free functions under test with
 * drives_ and a pair of lists, then reads back the folder, the shown letter and the current drive.
 * TakeDrop only works out a result from the paths; MoveLists is the separate step that brings the
 * lists to the folder it names.
 */
#include "form/form_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder_paths.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

// C: and D: are folders of a temporary folder; E: stands for a drive
// without a medium.
class FormEventsTest : public ::testing::Test {
  protected:
    FormEventsTest() {
        fs::create_directories(c_ / "site" / "sub");
        fs::create_directories(d_ / "data");
        test::WriteBytes(c_ / "site" / "X5.txt", "");
        // Counts only for lists_; a second pair made inside a test is not counted.
        lists_.folder_list.OnChange([this] { ++changes_; });
    }
    fs::path Normal(const fs::path& folder) const { return AbsoluteNormalFolder(folder); }
    // Both lists of a side put somewhere without the rules, as a test's start.
    void Show(DriveFolderLists& lists, char drive, const fs::path& folder) {
        lists.drive_list.ShowQuietly(drive);
        ASSERT_TRUE(lists.folder_list.SetFolder(folder));
        // Moving the folder list may itself raise the event, so the count restarts here and a test
        // sees only what follows.
        changes_ = 0;
    }
    char Drive() const { return lists_.drive_list.ShownDrive(); }
    fs::path Folder() const { return lists_.folder_list.Folder(); }

    test::WorkingDirectoryKeeper keeper_;
    test::TempDir temp_;
    fs::path c_ = temp_ / "c";
    fs::path d_ = temp_ / "d";
    // The folder behind E: is never created, so its root cannot be opened.
    Drives drives_{{{'C', temp_ / "c"}, {'D', temp_ / "d"}, {'E', temp_ / "no-medium"}}};
    DriveFolderLists lists_{drives_};
    int changes_ = 0;
};

TEST_F(FormEventsTest, BothSidesStartOnTheCurrentDrivesCurrentFolder) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    // D: is made current first, then its folder. Both sides must pick up this pair, not the root
    // of C:.
    ASSERT_TRUE(drives_.SetCurrentFolder(d_ / "data"));
    DriveFolderLists source(drives_);
    ShowStartFolders(drives_, lists_, source);
    for (const DriveFolderLists* side : {&lists_, &source}) {
        EXPECT_EQ(side->drive_list.ShownDrive(), 'D');
        EXPECT_EQ(side->folder_list.Folder(), Normal(d_ / "data"));
    }
}

TEST_F(FormEventsTest, DriveChosenMovesTheListsToTheDrivesCurrentFolderAndMakesItCurrent) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    ASSERT_TRUE(drives_.SetCurrentFolder(d_ / "data"));
    // Going back to C: leaves D: with data as its own current folder, which DriveChosen has to
    // find again later.
    ASSERT_TRUE(drives_.SetCurrentDrive('C'));
    Show(lists_, 'C', c_ / "site");
    // Stands in for the user's pick: the drive list already shows the new letter when DriveChosen
    // runs, while the folder list is still on the old drive.
    lists_.drive_list.ShowQuietly('D');
    DriveChosen(drives_, lists_);
    EXPECT_EQ(Folder(), Normal(d_ / "data"));
    EXPECT_EQ(Drive(), 'D');
    EXPECT_EQ(drives_.CurrentDrive(), 'D');
    EXPECT_EQ(changes_, 1);
}

TEST_F(FormEventsTest, DriveWithoutMediumLeavesTheFolderAndGoesBackToItsDrive) {
    Show(lists_, 'C', c_ / "site");
    lists_.drive_list.ShowQuietly('E');
    DriveChosen(drives_, lists_);
    EXPECT_EQ(Folder(), Normal(c_ / "site"));
    EXPECT_EQ(changes_, 0);
    // The letter goes back from E: to the drive of the folder that stayed.
    EXPECT_EQ(Drive(), 'C');
    EXPECT_EQ(drives_.CurrentDrive(), 'C');
}

TEST_F(FormEventsTest, FolderGoneMovesToTheNearestFolderLeft) {
    Show(lists_, 'C', c_ / "site" / "sub");
    // Takes sub and its parent together, so the nearest folder left is the root of C:.
    fs::remove_all(c_ / "site");
    FolderGone(drives_, lists_);
    EXPECT_EQ(Folder(), Normal(c_));
    EXPECT_EQ(Drive(), 'C');
}

TEST_F(FormEventsTest, DriveGoneMovesTheListsAndTheCurrentDriveToOneThatIsReady) {
    ASSERT_TRUE(drives_.SetCurrentDrive('D'));
    Show(lists_, 'D', d_ / "data");
    // Windows keeps a working directory from being removed; a medium goes all the same.
    fs::current_path(temp_.path());
    // With the root of D: gone too, no folder above data is left, and the lists must change drive;
    // C: is the one whose folder exists.
    fs::remove_all(d_);
    FolderGone(drives_, lists_);
    EXPECT_EQ(Folder(), Normal(c_));
    EXPECT_EQ(Drive(), 'C');
    EXPECT_EQ(drives_.CurrentDrive(), 'C');
}

TEST_F(FormEventsTest, DropsTakePathsOfTheRightKindOnADrive) {
    const fs::path site = c_ / "site";
    const fs::path file = c_ / "site" / "X5.txt";
    test::WriteBytes(temp_ / "outside.dat", "");
    struct Case {
        const char* name;
        std::vector<fs::path> paths;
        DropSide side;
        bool taken;
    };
    // The source side takes one or more folders but no file and, among several, no drive root; the
    // destination side takes exactly one path, file or folder. Either way the path must exist and
    // lie on a drive.
    const std::vector<Case> cases = {
        {"a folder on the source side", {site}, DropSide::Source, true},
        {"a folder on the destination side", {site}, DropSide::Destination, true},
        {"a file on the destination side", {file}, DropSide::Destination, true},
        {"a file on the source side", {file}, DropSide::Source, false},
        {"two folders on the source side", {site, site / "sub"}, DropSide::Source, true},
        {"two folders on the destination side", {site, site / "sub"}, DropSide::Destination, false},
        {"a folder and a file", {site, file}, DropSide::Source, false},
        {"a drive's root among folders", {site, c_}, DropSide::Source, false},
        {"nothing", {}, DropSide::Destination, false},
        {"a path that is not there", {c_ / "gone"}, DropSide::Destination, false},
        {"a file no drive holds", {temp_ / "outside.dat"}, DropSide::Destination, false},
    };
    for (const Case& c : cases) {
        // The case's name is printed on failure, since the loop shares one line.
        EXPECT_EQ(TakeDrop(drives_, c.paths, c.side).has_value(), c.taken) << c.name;
    }
}

TEST_F(FormEventsTest, AFileDroppedMovesTheListsToItsFolderAndNamesIt) {
    Show(lists_, 'D', d_ / "data");
    const auto taken = TakeDrop(drives_, {c_ / "site" / "X5.txt"}, DropSide::Destination);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->folder, c_ / "site");
    // The text is spelled with the drive letter, not with the temporary folder that stands behind
    // C:.
    EXPECT_EQ(taken->destination_text, u"C:\\site\\X5.txt");
    ASSERT_TRUE(MoveLists(drives_, lists_, taken->folder));
    EXPECT_EQ(Folder(), Normal(c_ / "site"));
    EXPECT_EQ(Drive(), 'C');

    // In a drive's root the box shows a single backslash.
    test::WriteBytes(d_ / "r.dat", "");
    const auto at_root = TakeDrop(drives_, {d_ / "r.dat"}, DropSide::Destination);
    ASSERT_TRUE(at_root);
    EXPECT_EQ(at_root->destination_text, u"D:\\r.dat");
}

TEST_F(FormEventsTest, AFolderDroppedLeavesTheBoxToTheFolderList) {
    const auto taken = TakeDrop(drives_, {d_ / "data"}, DropSide::Destination);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->folder, d_ / "data");
    // No text comes with a folder; FolderBoxText makes it from the folder instead, with a trailing
    // backslash only at a drive's root.
    EXPECT_FALSE(taken->destination_text);
    EXPECT_EQ(FolderBoxText(drives_, Normal(d_ / "data")), u"D:\\data");
    EXPECT_EQ(FolderBoxText(drives_, d_), u"D:\\");
}

}  // namespace
}  // namespace kj::form
