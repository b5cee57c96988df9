// The form's rules on its own lists, in a window of doubles: boxes and a
// status line that remember what they were told.

#include "form/form_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "form/form_layout.h"
#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/memory_folder_keeper.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"
#include "wording/failure_messages.h"
#include "wording/form_texts.h"
#include "wording/status_texts.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

class RecordingView : public FormView {
  public:
    std::u16string DestinationBoxText() const override { return destination_box; }
    void SetBoxText(Side side, const std::u16string& text) override {
        (side == Side::Source ? source_box : destination_box) = text;
    }
    void SetStatusText(const std::u16string& text) override { statuses.push_back(text); }
    void SetFocus(FormFocus to) override { focus = to; }
    void SetPointer(Pointer to) override { pointer = to; }

    std::u16string destination_box;
    std::u16string source_box;
    std::vector<std::u16string> statuses;
    FormFocus focus = FormFocus::SourceFolderList;
    Pointer pointer = Pointer::Default;
};

// C: holds a complete source folder "site" and an output folder "out".
class FormModelTest : public ::testing::Test {
  protected:
    FormModelTest() {
        WriteSite(c_ / "site");
        fs::create_directories(c_ / "out");
        EXPECT_TRUE(drives_.SetCurrentFolder(c_ / "out"));
        StartFolders start;
        start.source = c_ / "site";
        form_.Load(start);
    }

    static void WriteSite(const fs::path& folder) {
        test::WriteBytes(folder / "titl01.txt", "SITE\r\n");
        test::WriteBytes(folder / "X1.txt", "1,2.50,0,0\r\n");
    }
    FolderListModel& FolderList(Side side) { return form_.Lists(side).folder_list; }
    fs::path Folder(Side side) { return FolderList(side).Folder(); }
    // A click on the row of a folder the list shows.
    void Choose(Side side, const fs::path& folder) {
        FolderListModel& list = FolderList(side);
        const fs::path normal = AbsoluteNormalFolder(folder);
        for (std::size_t row = 0; row < list.Rows().size(); ++row) {
            if (list.Rows()[row].path == normal) return list.Choose(static_cast<int>(row));
        }
        ADD_FAILURE() << "no row for " << folder;
    }
    void Open(Side side, const fs::path& folder) {
        Choose(side, folder);
        FolderList(side).Open(FolderList(side).Highlighted());
    }

    test::WorkingDirectoryKeeper keeper_;
    test::TempDir temp_;
    fs::path c_ = temp_ / "c";
    Drives drives_{{{'C', c_}}};
    test::ScriptedMessageBoxes boxes_;
    RecordingView view_;
    FormModel form_{view_, drives_, boxes_};
};

TEST_F(FormModelTest, LoadsOnTheStartFoldersWithTheBoxesNamingThem) {
    EXPECT_EQ(view_.destination_box, u"C:\\out");
    EXPECT_EQ(view_.source_box, u"C:\\site");
    EXPECT_EQ(form_.SourceFolderText(), u"C:\\site");
    EXPECT_EQ(form_.Files().Folder(), AbsoluteNormalFolder(c_ / "out"));
    EXPECT_EQ(Folder(Side::Source), AbsoluteNormalFolder(c_ / "site"));
    EXPECT_EQ(view_.focus, FormFocus::DestinationFolderList);
    EXPECT_FALSE(form_.SuccessShowing());
}

TEST_F(FormModelTest, ConvertsTheChosenFolderAndClearsTheSuccessTextOnceWhenCrossed) {
    view_.destination_box = u"C:\\out\\r.dat";
    form_.Execute();
    EXPECT_TRUE(fs::is_regular_file(c_ / "out" / "r.dat"));
    EXPECT_TRUE(form_.SuccessShowing());
    EXPECT_EQ(view_.statuses.back().substr(0, 13), kStatusDone);
    ASSERT_EQ(form_.Files().Rows().size(), 1u);  // the new file shows at once
    EXPECT_EQ(form_.Files().Rows()[0].name, u"r.dat");

    form_.BackgroundCrossed();
    form_.BackgroundCrossed();
    EXPECT_EQ(view_.statuses.back(), u"");
    EXPECT_EQ(view_.statuses.size(), 3u);  // converting, done, cleared once
    EXPECT_FALSE(form_.SuccessShowing());
}

// The chosen source folder goes away (renamed from outside): the list may
// show what is left, but Execute converts nothing else in its place.
TEST_F(FormModelTest, AGoneSourceFolderIsNeverReplacedByAnother) {
    view_.destination_box = u"C:\\out\\r.dat";
    fs::rename(c_ / "site", c_ / "renamed");
    form_.Look(false);
    EXPECT_EQ(Folder(Side::Source), AbsoluteNormalFolder(c_));
    EXPECT_EQ(view_.source_box, u"C:\\site");

    form_.Execute();

    const Failure missing{FailureKind::SourceFolderMissing, PathFromText(u"C:\\site")};
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, DescribeFailure(missing));
    EXPECT_FALSE(fs::exists(c_ / "out" / "r.dat"));
    EXPECT_FALSE(form_.SuccessShowing());
    EXPECT_EQ(view_.focus, FormFocus::SourceFolderList);
}

TEST_F(FormModelTest, AClickOnTheFolderTheListShowsChoosesIt) {
    fs::rename(c_ / "site", c_ / "renamed");
    form_.Look(false);
    Choose(Side::Source, c_);
    EXPECT_EQ(view_.source_box, u"C:\\");
    EXPECT_EQ(form_.SourceFolderText(), u"C:\\");

    // A drop of the folder the list shows is a choice as well.
    Open(Side::Source, c_ / "renamed");
    fs::current_path(c_);  // Windows keeps a working directory from being renamed
    fs::rename(c_ / "renamed", c_ / "again");
    form_.Look(false);
    ASSERT_EQ(Folder(Side::Source), AbsoluteNormalFolder(c_));
    form_.Drop(Side::Source, DroppedPath{c_, std::nullopt});
    EXPECT_EQ(view_.source_box, u"C:\\");
}

// The one-second look shows what came and went in every list, and changes
// nothing while a mouse button is held: a click pending on a row must find
// it where it was.
TEST_F(FormModelTest, TheLookShowsWhatCameAndWentButNeverUnderAHeldButton) {
    Open(Side::Destination, c_);
    const std::size_t rows = FolderList(Side::Destination).Rows().size();
    fs::create_directories(c_ / "made");
    test::WriteBytes(c_ / "written.dat", "");
    form_.Look(true);
    EXPECT_EQ(FolderList(Side::Destination).Rows().size(), rows);
    EXPECT_TRUE(form_.Files().Rows().empty());
    form_.Look(false);
    EXPECT_EQ(FolderList(Side::Destination).Rows().size(), rows + 1);
    EXPECT_EQ(FolderList(Side::Source).Rows().size(), 2u);  // c:\, site: nothing below it
    ASSERT_EQ(form_.Files().Rows().size(), 1u);
    EXPECT_EQ(form_.Files().Rows()[0].name, u"written.dat");
    // Looks choose nothing.
    EXPECT_EQ(view_.destination_box, u"C:\\");
    EXPECT_EQ(drives_.CurrentFolder('C'), AbsoluteNormalFolder(c_));
}

TEST_F(FormModelTest, AFileDroppedOnTheDestinationSideIsNamedInItsBox) {
    test::WriteBytes(c_ / "site" / "old.dat", "");
    const auto taken = TakeDrop(drives_, {c_ / "site" / "old.dat"}, DropSide::Destination);
    ASSERT_TRUE(taken);
    form_.Drop(Side::Destination, *taken);
    EXPECT_EQ(Folder(Side::Destination), AbsoluteNormalFolder(c_ / "site"));
    EXPECT_EQ(view_.destination_box, u"C:\\site\\old.dat");
    EXPECT_EQ(form_.Files().Folder(), AbsoluteNormalFolder(c_ / "site"));
    EXPECT_EQ(view_.source_box, u"C:\\site");
}

TEST_F(FormModelTest, TheDestinationBoxKeepsItsTypedNameWhenItsFolderGoes) {
    Choose(Side::Destination, c_ / "out");
    view_.destination_box = u"C:\\out\\r.dat";
    fs::current_path(c_);  // Windows keeps a working directory from being removed
    fs::remove_all(c_ / "out");
    form_.Look(false);
    EXPECT_EQ(view_.destination_box, u"C:\\out\\r.dat");
    EXPECT_EQ(Folder(Side::Destination), AbsoluteNormalFolder(c_));
    EXPECT_EQ(form_.Files().Folder(), AbsoluteNormalFolder(c_));  // the file list follows
}

TEST_F(FormModelTest, AFolderWhoseNameHoldsABackslashIsRefusedAndStaysListed) {
    const fs::path odd = c_ / "x\\y";
    if (PathText(odd.filename()) != u"x\\y") GTEST_SKIP() << "\"\\\" separates names here";
    WriteSite(odd);
    Open(Side::Source, c_);
    Choose(Side::Source, odd);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, BackslashInFolderName(u"x\\y"));
    EXPECT_EQ(boxes_.shown()[0].style, kStyleExclamation);
    EXPECT_EQ(view_.source_box, u"C:\\");
    EXPECT_EQ(form_.SourceFolderText(), u"C:\\");
    EXPECT_EQ(Folder(Side::Source), AbsoluteNormalFolder(odd));
    // A double click raises its choice twice and shows one message.
    FolderList(Side::Source).Open(FolderList(Side::Source).Highlighted());
    EXPECT_EQ(boxes_.shown().size(), 1u);

    // Its subfolders are refused too: as a path text they would name x/y/sub.
    fs::create_directories(odd / "sub");
    form_.Look(false);
    Choose(Side::Source, odd / "sub");
    EXPECT_EQ(boxes_.shown().size(), 2u);
    EXPECT_EQ(view_.source_box, u"C:\\");
}

TEST_F(FormModelTest, AFileOfAnotherProgramIsKeptWhenTheAnswerIsTheDefault) {
    test::WriteBytes(c_ / "out" / "X1.txt", "1,2.50,0,0\r\n");
    // Another program's file is told by its shape; here only the answer counts.
    FormModel form(view_, drives_, boxes_, nullptr,
                   [](const fs::path&) { return ExistingDestination::OtherFile; });
    StartFolders start;
    start.source = c_ / "site";
    start.destination = c_ / "out";
    form.Load(start);
    view_.destination_box = u"C:\\out\\X1.txt";
    form.Execute();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].style, kStyleExclamation + kStyleYesNo + kStyleDefaultSecond);
    EXPECT_EQ(test::ReadBytes(c_ / "out" / "X1.txt"), "1,2.50,0,0\r\n");
    EXPECT_EQ(view_.focus, FormFocus::DestinationBoxAllSelected);
    EXPECT_EQ(view_.statuses.back(), u"");
    EXPECT_FALSE(form.SuccessShowing());
}

// A file that cannot be read to tell what it is is neither replaced nor
// called another program's file: the box says why it was left alone.
TEST_F(FormModelTest, AFileThatCannotBeReadIsKeptAndTheBoxSaysWhy) {
    test::WriteBytes(c_ / "out" / "r.dat", "unread");
    FormModel form(view_, drives_, boxes_, nullptr, [](const fs::path&) {
        return ExaminedDestination(ExistingDestination::Unreadable,
                                   std::make_error_code(std::errc::io_error));
    });
    StartFolders start;
    start.source = c_ / "site";
    start.destination = c_ / "out";
    form.Load(start);
    view_.destination_box = u"C:\\out\\r.dat";
    form.Execute();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].style, kStyleExclamation);
    EXPECT_NE(boxes_.shown()[0].text.find(u"確かめられません（入出力エラーが起きました）"),
              std::u16string::npos)
        << ToUtf8(boxes_.shown()[0].text);
    EXPECT_EQ(test::ReadBytes(c_ / "out" / "r.dat"), "unread");
    EXPECT_EQ(view_.focus, FormFocus::DestinationBoxAllSelected);
    EXPECT_FALSE(form.SuccessShowing());
}

// The folders a successful conversion read and wrote are kept for the next
// start; a conversion that did not finish keeps nothing.
TEST_F(FormModelTest, KeepsTheFoldersOfASuccessfulConversionOnly) {
    test::MemoryFolderKeeper kept;
    FormModel form(view_, drives_, boxes_, &kept);
    StartFolders start;
    start.source = c_ / "site";
    form.Load(start);

    view_.destination_box = u"C:\\missing\\r.dat";
    form.Execute();
    EXPECT_EQ(kept.writes, 0);

    view_.destination_box = u"C:\\out\\r.dat";
    form.Execute();
    ASSERT_TRUE(form.SuccessShowing());
    EXPECT_EQ(kept.writes, 1);
    EXPECT_EQ(kept.folders.source, AbsoluteNormalFolder(c_ / "site"));
    EXPECT_EQ(kept.folders.destination, AbsoluteNormalFolder(c_ / "out"));
}

// Every control sits inside its container, and each has its own tab place.
TEST(FormLayoutTest, ControlsFitTheirContainersAndTakeTheirOwnTabPlaces) {
    std::vector<int> tab_places;
    for (const ControlLayout& control : FormLayout()) {
        SCOPED_TRACE(control.name);
        const TwipsPlace outer = control.role == Control::Background
                                     ? TwipsPlace{0, 0, kFormWidthTwips, kFormHeightTwips}
                                     : LayoutOf(control.container).place;
        EXPECT_GE(control.place.left, 0);
        EXPECT_GE(control.place.top, 0);
        EXPECT_LE(control.place.left + control.place.width, outer.width);
        EXPECT_LE(control.place.top + control.place.height, outer.height);
        EXPECT_EQ(control.tab_place, static_cast<int>(tab_places.size()));
        tab_places.push_back(control.tab_place);
    }
}

}  // namespace
}  // namespace kj::form
