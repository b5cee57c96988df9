// The folder list and the file list as both windows draw them: the rows, the
// choices and openings, and where the rows stand in the list's box while
// folders come and go.

#include "form/folder_list_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/file_list_model.h"
#include "platform/folder_paths.h"
#include "platform/name_order.h"
#include "platform/native_path.h"
#include "support/file_bytes.h"
#include "support/hidden_file.h"
#include "support/temp_dir.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

std::vector<std::u16string> Names(const RowListModel& list) {
    std::vector<std::u16string> names;
    for (const ListRow& row : list.Rows()) names.push_back(row.name);
    return names;
}

int RowNamed(const RowListModel& list, const std::u16string& name) {
    const auto& rows = list.Rows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ListRow& row) { return row.name == name; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

std::u16string HighlightedName(const RowListModel& list) {
    return list.Highlighted() < 0 ? u"" : list.Rows()[list.Highlighted()].name;
}

// Drive C: is a temporary folder: "data" holds "sub" and a file.
class FolderListModelTest : public ::testing::Test {
  protected:
    FolderListModelTest() {
        fs::create_directories(c_ / "data" / "sub");
        test::WriteBytes(c_ / "data" / "x.txt", "");
        list_.OnChange([this] { ++changes_; });
        list_.OnShown([this](bool rows_changed) {
            ++shown_;
            rows_shown_ += rows_changed ? 1 : 0;
        });
    }
    fs::path Normal(const fs::path& folder) const { return AbsoluteNormalFolder(folder); }
    // Folders f00 to f(count-1) in the root.
    void MakeFolders(int count) {
        for (int i = 0; i < count; ++i) {
            fs::create_directories(c_ / ((i < 10 ? "f0" : "f") + std::to_string(i)));
        }
    }

    test::TempDir temp_;
    fs::path c_ = temp_ / "c";
    Drives drives_{{{'C', c_}}};
    FolderListModel list_{drives_};
    int changes_ = 0;
    int shown_ = 0;
    int rows_shown_ = 0;  // times the rows changed since last drawn
};

TEST_F(FolderListModelTest, TheWayDownThenTheSubfoldersInNameOrderHiddenOnesLeftOut) {
    const std::vector<std::string> made = {"site10", "Site2", "site1", "a_b", "a-b", "a.b", "ab"};
    for (const std::string& name : made) fs::create_directories(c_ / "data" / "sub" / name);
    test::MakeHiddenFolder(c_ / "data" / "sub", "hidden");
    test::WriteBytes(c_ / "data" / "sub" / "file.txt", "");
    ASSERT_TRUE(list_.SetFolder(c_ / "data" / "sub"));

    std::vector<std::string> sorted = made;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return NameBefore(a, b); });
    std::vector<std::u16string> expected = {u"c:\\", u"data", u"sub"};
    for (const std::string& name : sorted) expected.push_back(PathText(name));
    EXPECT_EQ(Names(list_), expected);
    for (std::size_t row = 0; row < list_.Rows().size(); ++row) {
        const ListRow& shown = list_.Rows()[row];
        EXPECT_EQ(shown.level, static_cast<int>(std::min<std::size_t>(row, 3))) << row;
        EXPECT_EQ(shown.open, row < 3) << row;
    }
    EXPECT_EQ(list_.Rows()[0].path, Normal(c_));
    EXPECT_EQ(list_.Rows()[4].path, Normal(c_ / "data" / "sub" / sorted[1]));
    EXPECT_EQ(list_.Highlighted(), 2);
    EXPECT_EQ(list_.Folder(), Normal(c_ / "data" / "sub"));
}

// A click or a key chooses the folder and leaves the rows, so that the next
// key reaches the neighbour; Enter or a double click opens it. Each choice
// raises the Change event, a choice of the folder shown too; a move by the
// model only when the folder changes.
TEST_F(FolderListModelTest, ChoosingLeavesTheRowsAndOpeningShowsTheWayDown) {
    fs::create_directories(c_ / "more");
    ASSERT_TRUE(list_.SetFolder(c_));
    EXPECT_EQ(changes_, 1);
    const std::vector<std::u16string> at_root = {u"c:\\", u"data", u"more"};
    EXPECT_EQ(Names(list_), at_root);

    list_.Choose(1);
    EXPECT_EQ(list_.Folder(), Normal(c_ / "data"));
    EXPECT_EQ(Names(list_), at_root);
    EXPECT_EQ(list_.Highlighted(), 1);
    list_.Choose(1);
    EXPECT_EQ(changes_, 3);

    list_.Open(1);
    EXPECT_EQ(Names(list_), (std::vector<std::u16string>{u"c:\\", u"data", u"sub"}));
    EXPECT_EQ(list_.Highlighted(), 1);
    EXPECT_EQ(changes_, 4);
    list_.Choose(2);
    list_.Choose(0);
    EXPECT_EQ(list_.Folder(), Normal(c_));
    EXPECT_EQ(Names(list_), (std::vector<std::u16string>{u"c:\\", u"data", u"sub"}));
    EXPECT_EQ(changes_, 6);

    EXPECT_TRUE(list_.SetFolder(c_));
    EXPECT_EQ(Names(list_), at_root);
    EXPECT_EQ(changes_, 6);
    EXPECT_FALSE(list_.SetFolder(c_ / "missing"));
    EXPECT_FALSE(list_.SetFolder(temp_.path()));  // on no drive
    EXPECT_EQ(list_.Folder(), Normal(c_));
    list_.Choose(7);  // no such row
    list_.Open(-1);
    EXPECT_EQ(changes_, 6);
}

TEST_F(FolderListModelTest, AFolderThatHasGoneIsNotChosenAndLeavesTheRows) {
    fs::create_directories(c_ / "gone");
    ASSERT_TRUE(list_.SetFolder(c_));
    const int gone = RowNamed(list_, u"gone");
    ASSERT_GE(gone, 0);
    fs::remove(c_ / "gone");
    const int changes = changes_;
    const int shown = shown_;
    list_.Choose(gone);
    EXPECT_EQ(list_.Folder(), Normal(c_));
    EXPECT_EQ(changes_, changes);
    EXPECT_EQ(RowNamed(list_, u"gone"), -1);
    EXPECT_EQ(list_.Highlighted(), 0);
    EXPECT_GT(shown_, shown);  // the window puts its highlight back
}

// Every look reads the rows again. The highlighted folder keeps its place in
// the box while folders come and go around it.
TEST_F(FolderListModelTest, TheLookShowsFoldersThatCameOrWentAndTheHighlightStaysInPlace) {
    MakeFolders(20);
    list_.SetPageRows(5);
    ASSERT_TRUE(list_.SetFolder(c_));
    list_.Choose(RowNamed(list_, u"f10"));
    list_.ScrolledTo(list_.Highlighted() - 2);
    const int offset = list_.Highlighted() - list_.Top();
    ASSERT_EQ(offset, 2);

    fs::create_directories(c_ / "e1");
    fs::create_directories(c_ / "e2");
    fs::remove(c_ / "f03");
    fs::remove(c_ / "f15");
    const int rows_shown = rows_shown_;
    list_.Look();
    EXPECT_EQ(rows_shown_, rows_shown + 1);
    EXPECT_GE(RowNamed(list_, u"e1"), 0);
    EXPECT_EQ(RowNamed(list_, u"f03"), -1);
    EXPECT_EQ(RowNamed(list_, u"f15"), -1);
    EXPECT_EQ(HighlightedName(list_), u"f10");
    EXPECT_EQ(list_.Highlighted() - list_.Top(), offset);
    EXPECT_EQ(list_.Folder(), Normal(c_ / "f10"));

    // Nothing new: nothing is drawn again.
    const int shown = shown_;
    list_.Look();
    EXPECT_EQ(shown_, shown);
    EXPECT_EQ(changes_, 2);  // the move and the choice; looks raise none
}

// The row under the pointer is what a click is about to choose: it keeps its
// place before all else.
TEST_F(FolderListModelTest, TheRowUnderThePointerKeepsItsPlace) {
    MakeFolders(20);
    list_.SetPageRows(5);
    ASSERT_TRUE(list_.SetFolder(c_));
    list_.ScrolledTo(8);
    list_.PointerAt(11);
    const std::u16string aimed = list_.Rows()[11].name;
    fs::create_directories(c_ / "a1");
    fs::create_directories(c_ / "a2");
    fs::create_directories(c_ / "a3");
    list_.Look();
    EXPECT_EQ(list_.Rows()[list_.Top() + 3].name, aimed);
    EXPECT_EQ(list_.Top(), 11);
    EXPECT_EQ(HighlightedName(list_), u"c:\\");
}

// A folder the list moves to out of sight is centred in the box; one in
// sight stays where it stands; the top never leaves rows unused.
TEST_F(FolderListModelTest, AFolderOutOfSightIsCentredAndOneInSightStays) {
    MakeFolders(20);  // with the root and data, 22 rows
    list_.SetPageRows(5);
    ASSERT_TRUE(list_.SetFolder(c_));
    EXPECT_EQ(list_.Top(), 0);
    list_.Choose(3);
    EXPECT_EQ(list_.Top(), 0);
    list_.Choose(12);  // as the keys move the highlight past the box's end
    EXPECT_EQ(list_.Top(), 10);
    list_.Choose(21);
    EXPECT_EQ(list_.Top(), 17);
    list_.ScrolledTo(99);
    EXPECT_EQ(list_.Top(), 17);
    list_.Open(21);  // the root and f19
    EXPECT_EQ(list_.Top(), 0);
    EXPECT_EQ(list_.Highlighted(), 1);
}

// The list's folder was chosen above the opened one, which then goes: the
// rows give way to the nearest folder above it; nothing is chosen.
TEST_F(FolderListModelTest, AnOpenedFolderThatWentGivesWayToTheNearestAbove) {
    fs::create_directories(c_ / "data" / "sub" / "deep");
    ASSERT_TRUE(list_.SetFolder(c_ / "data" / "sub" / "deep"));
    list_.Choose(RowNamed(list_, u"data"));
    const int changes = changes_;
    fs::remove_all(c_ / "data" / "sub");
    list_.Look();
    EXPECT_EQ(Names(list_), (std::vector<std::u16string>{u"c:\\", u"data"}));
    EXPECT_EQ(HighlightedName(list_), u"data");
    EXPECT_EQ(changes_, changes);
}

TEST(FileListModelTest, FilesOnlyInNameOrderTheHighlightKeptByName) {
    test::TempDir temp;
    const fs::path folder = temp / "out";
    fs::create_directories(folder / "a-folder");
    for (const char* name : {"site10.dat", "Site2.dat", "site1.dat"}) {
        test::WriteBytes(folder / name, "");
    }
    test::WriteHiddenFile(folder, "hidden.dat");
    FileListModel files;
    files.SetPageRows(2);
    files.SetFolder(folder);
    std::vector<std::u16string> names = {u"site10.dat", u"Site2.dat", u"site1.dat"};
    std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
        return NameBefore(PathFromText(a), PathFromText(b));
    });
    EXPECT_EQ(Names(files), names);
    EXPECT_EQ(files.Rows()[0].path, folder / PathFromText(names[0]));

    files.Choose(2);
    EXPECT_EQ(files.Top(), 1);
    test::WriteBytes(folder / "0-first.dat", "");
    files.Look();
    EXPECT_EQ(files.Rows().size(), 4u);
    EXPECT_EQ(HighlightedName(files), names[2]);
    EXPECT_EQ(files.Top(), 2);

    // Another folder is listed from its top, nothing highlighted.
    fs::create_directories(temp / "empty");
    files.SetFolder(temp / "empty");
    EXPECT_TRUE(files.Rows().empty());
    EXPECT_EQ(files.Highlighted(), -1);
    EXPECT_EQ(files.Top(), 0);
}

}  // namespace
}  // namespace kj::form
