/*
 * Checks how a list of drives follows what the system reports, what an open drop-down holds back
 * and which choices raise the change event. The fixture keeps the system's answer in system_,
 * which a test edits; Look() then carries it through drives_ into list_, so an edit shows only
 * after a look. Change events are counted in changes_, while a test that cares about redraws sets
 * its own OnShown callback.
 */
#include "form/drive_list_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_dir.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

std::vector<char> Letters(const DriveListModel& list) {
    std::vector<char> letters;
    for (const DriveEntry& entry : list.Entries()) letters.push_back(entry.letter);
    return letters;
}

// C:, D: and E: on temporary folders, E: standing for a memory stick; which
// of them the system has is the test's to say.
class DriveListModelTest : public ::testing::Test {
  protected:
    DriveListModelTest() {
        for (const char* name : {"c", "d", "e", "f"}) fs::create_directories(temp_ / name);
        list_.OnChange([this] { ++changes_; });
    }
    void Look() { list_.ListDrives(drives_.DrivesThere()); }

    test::TempDir temp_;
    // Declared before drives_ and list_, which are built from it in turn; the lambda reads it
    // afresh at each call.
    std::vector<Drive> system_ = {{'C', temp_ / "c"}, {'D', temp_ / "d"}, {'E', temp_ / "e"}};
    Drives drives_{system_, [this](const std::vector<Drive>&) { return system_; }};
    DriveListModel list_{drives_};
    int changes_ = 0;
};

TEST_F(DriveListModelTest, APulledDriveLeavesUnlessShownAndComesBackInItsPlace) {
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C', 'D', 'E'}));
    EXPECT_EQ(list_.Entries()[0].text.substr(0, 2), u"c:");
    // A lower-case letter works too: 'e' shows E:, entry 2.
    list_.ShowQuietly('e');
    EXPECT_EQ(list_.ShownDrive(), 'E');
    EXPECT_EQ(list_.ShownEntry(), 2);

    system_.pop_back();  // E: pulled out while shown: it stays until the list moves off
    Look();
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C', 'D', 'E'}));
    list_.ShowQuietly('C');
    Look();
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C', 'D'}));
    EXPECT_EQ(list_.ShownEntry(), 0);

    // Put in again, and another stick besides: each at its letter.
    system_.push_back({'F', temp_ / "f"});
    // F: is reported before E:, yet the entries stand in letter order, so E: returns to index 2
    // and F: follows at 3.
    system_.push_back({'E', temp_ / "e"});
    bool redrawn = false;
    list_.OnShown([&](bool entries_changed) { redrawn = entries_changed; });
    Look();
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C', 'D', 'E', 'F'}));
    EXPECT_TRUE(redrawn);
    EXPECT_EQ(list_.Entries()[3].text.substr(0, 2), u"f:");
    EXPECT_EQ(changes_, 0);
}

TEST_F(DriveListModelTest, AnOpenDropDownIsNeverChangedUnderTheUser) {
    list_.ShowQuietly('C');
    list_.SetOpen(true);
    system_ = {{'C', temp_ / "c"}};
    Look();
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C', 'D', 'E'}));
    list_.SetOpen(false);
    Look();
    EXPECT_EQ(Letters(list_), (std::vector<char>{'C'}));
}

TEST_F(DriveListModelTest, AChoiceRaisesTheChangeEventOnlyWhenTheDriveChanges) {
    int shown = 0;
    list_.OnShown([&](bool) { ++shown; });
    list_.ShowQuietly('C');
    // C: is already shown, so no event.
    list_.Choose(0);
    EXPECT_EQ(changes_, 0);
    list_.Choose(1);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(list_.ShownDrive(), 'D');
    // Only entries 0 to 2 exist; an index past them changes nothing.
    list_.Choose(5);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(list_.ShownDrive(), 'D');
    EXPECT_GE(shown, 3);
}

}  // namespace
}  // namespace kj::form
