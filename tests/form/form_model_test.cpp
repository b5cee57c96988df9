// The form's rules on its own lists, in a window of doubles: boxes and a
// status line that remember what they were told.

#include "form/form_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "form/form_layout.h"
#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/batch_dialog_driver.h"
#include "support/file_bytes.h"
#include "support/memory_folder_keeper.h"
#include "support/scripted_message_boxes.h"
#include "support/source_records.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"
#include "wording/batch_window_texts.h"
#include "wording/execute_messages.h"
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
    bool FitsStatusLine(std::u16string_view line) const override {
        return line.size() <= status_characters;
    }
    void SetFocus(FormFocus to) override { focus = to; }
    void SetPointer(Pointer to) override { pointer = to; }
    // Off this thread, as the windows do.
    void WaitFor(const std::function<void()>& work) override {
        ++waits;
        std::thread(work).join();
    }
    void ShowBatch(BatchDialogModel& batch) override {
        ++batches;
        dialog.Run(batch, while_batch);
    }
    void CloseForm() override { ++form_closes; }

    std::u16string destination_box;
    std::u16string source_box;
    std::vector<std::u16string> statuses;
    std::size_t status_characters = 1000;  // the status line's width, in characters
    FormFocus focus = FormFocus::SourceFolderList;
    Pointer pointer = Pointer::Default;
    test::DialogDriver dialog;
    std::function<void(BatchDialogModel&)> while_batch;
    int batches = 0;
    int waits = 0;
    int form_closes = 0;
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

    // A site with all four source files: one layer, two points.
    static void WriteSite(const fs::path& folder) {
        test::WriteBytes(folder / "titl01.txt", "SITE\r\n");
        test::WriteBytes(folder / "X1.txt", "1,2.50,0,0\r\n");
        test::WriteBytes(folder / "X5.txt", test::SourceRecords(1, 11, Depth("1.00")));
        test::WriteBytes(folder / "X100.txt", test::SourceRecords(1, 44, Depth("2.00")));
    }
    static test::ItemOf Depth(const std::string& depth) {
        return test::DepthItems([](int item) { return item == 2 || item == 3; },
                                [depth](int) { return depth; });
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

// After a success the status line names the file written, with its folder
// and counts, shortened in its middle where the line is too narrow; when the
// conversion left anything out, one warning box says all of it, the success
// text showing behind it, the pointer back, the new file listed.
TEST_F(FormModelTest, AfterASuccessTheStatusNamesTheFileAndOneBoxTellsWhatWasLeftOut) {
    // No.7: 73 layers, the first too deep for its field (and so deeper than
    // the second), no X100.txt, a title longer than its 40 bytes.
    const fs::path no7 = c_ / "No.7";
    test::WriteBytes(no7 / "titl01.txt",
                     test::Sjis(u"現場 No.7 大規模造成地 液状化判定 第二次調査\r\n"));
    test::WriteBytes(no7 / "X1.txt", test::SourceRecords(73, 4, [](int record, int item) {
                         if (item != 2) return std::string("0");
                         return record == 1 ? std::string("12345678") : std::to_string(record);
                     }));
    test::WriteBytes(no7 / "X5.txt", test::SourceRecords(1, 11, Depth("1.00")));
    fs::create_directories(c_ / "out" / "a folder with a long name");
    const std::u16string no7_box =
        u"「C:\\out\\No.7.dat」を書き出しました。次の点に注意してください。\n\n"
        u"X1.txt の 2 番目のレコードの深度「2」は、1 番目のレコードの「12345678」より浅く"
        u"なっています。\n"
        u"Kalvor V4 のデータを確認してください。\n"
        u"X1.txt の 1 番目のレコード、2 番目の項目の値「12345678」は整数部が欄に入りきらず、"
        u"上の桁を書き出していません。\n"
        u"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 件を書き出しました。\n"
        u"タイトルの欄に入るのは 40 バイトまでのため、先頭の「現場 No.7 大規模造成地 液状化判定 "
        u"第二次」だけを書き出しました。\n"
        u"変換元フォルダ「C:\\No.7」に X100.txt がありません。";
    const struct {
        const char* name;
        fs::path source;
        std::u16string destination;
        std::size_t status_characters;
        std::u16string written;  // the status line's second line
        std::u16string box;      // none when empty
    } cases[] = {
        {"a whole site: no box", c_ / "site", u"C:\\out\\r.dat", 1000,
         u"C:\\out\\r.dat（LAYER 1 件、POINT 2 件）", u""},
        {"the site that left out four things", no7, u"C:\\out\\No.7.dat", 1000,
         u"C:\\out\\No.7.dat（LAYER 50 件、POINT 1 件）", no7_box},
        {"a path too long for the line", c_ / "site", u"C:\\out\\a folder with a long name\\r.dat",
         40, u"C:\\out\\a fol…\\r.dat（LAYER 1 件、POINT 2 件）", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Side::Source, c_);
        Choose(Side::Source, c.source);
        view_.destination_box = c.destination;
        view_.status_characters = c.status_characters;
        const std::u16string done = kStatusDone + (u"\n" + c.written);
        const std::u16string file = c.destination.substr(c.destination.rfind(u'\\') + 1);
        boxes_.WhileOpen([&](const test::ShownBox&) {
            EXPECT_EQ(ToUtf8(view_.statuses.back()), ToUtf8(done));
            EXPECT_EQ(view_.pointer, Pointer::Default);
            EXPECT_TRUE(form_.SuccessShowing());
            const auto& rows = form_.Files().Rows();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                    [&](const auto& row) { return row.name == file; }));
        });
        const std::size_t boxes_before = boxes_.shown().size();

        form_.Execute();

        EXPECT_EQ(ToUtf8(view_.statuses.back()), ToUtf8(done));
        EXPECT_TRUE(form_.SuccessShowing());
        if (c.box.empty()) {
            EXPECT_EQ(boxes_.shown().size(), boxes_before);
            continue;
        }
        ASSERT_EQ(boxes_.shown().size(), boxes_before + 1);
        const test::ShownBox& box = boxes_.shown().back();
        EXPECT_EQ(ToUtf8(box.text), ToUtf8(c.box));
        EXPECT_EQ(box.style, kStyleExclamation + kStyleOkOnly);
        EXPECT_EQ(box.title, kApplicationTitle);
    }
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

// However the window starts, the destination list's folder is current, as
// choosing it would make it: a name typed after the drive alone
// ("C:rel.dat") lands in the folder the window shows, never in the one the
// program was started in.
TEST_F(FormModelTest, TheDestinationListsFolderIsCurrentFromTheStart) {
    fs::create_directories(c_ / "started-in");
    WriteSite(c_ / "given");
    fs::create_directories(c_ / "kept");
    const struct {
        const char* name;
        StartFolders start;
        fs::path destination;
    } cases[] = {
        {"as always: the folder started in", {}, c_ / "started-in"},
        {"a folder given as the argument", {c_ / "given", c_ / "given", {}}, c_ / "given"},
        {"the kept folders", {c_ / "site", c_ / "kept", {}}, c_ / "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(c_ / "started-in" / "rel.dat");
        ASSERT_TRUE(drives_.SetCurrentFolder(c_ / "started-in"));
        FormModel form(view_, drives_, boxes_);
        form.Load(c.start);
        EXPECT_EQ(AbsoluteNormalFolder(drives_.CurrentFolder('C')),
                  AbsoluteNormalFolder(c.destination));

        view_.destination_box = u"C:rel.dat";
        form.Execute();
        EXPECT_TRUE(form.SuccessShowing());
        EXPECT_TRUE(fs::is_regular_file(c.destination / "rel.dat"));
        if (c.destination != c_ / "started-in") {
            EXPECT_FALSE(fs::exists(c_ / "started-in" / "rel.dat"));
        }
    }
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

// After a batch the form keeps its folders, as after one conversion, and
// its closing count stays on the status line until the pointer crosses the
// background.
TEST_F(FormModelTest, ABatchKeepsItsFoldersAndLeavesItsCountOnTheStatusLine) {
    test::MemoryFolderKeeper kept;
    FormModel form(view_, drives_, boxes_, &kept);
    form.Load();
    WriteSite(c_ / "project/a");
    WriteSite(c_ / "project/b");

    form.RunBatch({FindSiteFolders(c_ / "project").value(), c_ / "project", c_ / "out"});
    EXPECT_EQ(view_.batches, 1);
    EXPECT_TRUE(fs::is_regular_file(c_ / "out/a.dat"));
    EXPECT_TRUE(fs::is_regular_file(c_ / "out/b.dat"));
    EXPECT_EQ(kept.writes, 1);
    EXPECT_EQ(kept.folders, (KeptFolders{c_ / "project", c_ / "out"}));
    EXPECT_EQ(view_.statuses.back(),
              u"変換 2 件、失敗 0 件、スキップ 0 件（変換元ファイルのないフォルダ）。");
    ASSERT_EQ(form.Files().Rows().size(), 2u);  // the new files show at once
    EXPECT_EQ(form.Files().Rows()[1].name, u"b.dat");
    form.BackgroundCrossed();
    EXPECT_EQ(view_.statuses.back(), u"");
}

// Execute on a folder that holds no source file but whose subfolders do
// asks, with the converting text showing, whether to convert those into the
// folder the destination box names; No converts the folder itself as
// before. A destination folder is checked as a destination's folder is.
TEST_F(FormModelTest, ExecuteOnAProjectFolderAsksToConvertItsSitesAtOnce) {
    const struct {
        const char* name;
        const char16_t* box;
        std::vector<MessageBoxAnswer> answers;
        std::vector<std::u16string> shown;
        const char* written;  // the files written into `into`, in order
        const char* into;
    } cases[] = {
        {"Yes",
         u"C:\\out\\r.dat",
         {kAnswerYes},
         {BatchQuestion(u"C:\\project", 2, u"C:\\out")},
         "a.dat b.dat",
         "out"},
        {"a folder named",
         u"C:\\out",
         {kAnswerYes},
         {BatchQuestion(u"C:\\project", 2, u"C:\\out")},
         "a.dat b.dat",
         "out"},
        {"No",
         u"C:\\out\\r.dat",
         {kAnswerNo},
         {BatchQuestion(u"C:\\project", 2, u"C:\\out")},
         "r.dat",
         "out"},
        {"a folder to make",
         u"C:\\new\\r.dat",
         {kAnswerYes, kAnswerYes},
         {BatchQuestion(u"C:\\project", 2, u"C:\\new"), kCreateFolderQuestion},
         "a.dat b.dat",
         "new"},
        {"a folder not made",
         u"C:\\new\\r.dat",
         {kAnswerYes, kAnswerNo},
         {BatchQuestion(u"C:\\project", 2, u"C:\\new"), kCreateFolderQuestion},
         "",
         "."},
    };
    WriteSite(c_ / "project/a");
    WriteSite(c_ / "project/b");
    test::WriteBytes(c_ / "project/photos/p.jpg", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::current_path(c_);  // Windows keeps a working directory from being removed
        fs::remove_all(c_ / "out");
        fs::remove_all(c_ / "new");
        fs::create_directories(c_ / "out");
        test::ScriptedMessageBoxes boxes;
        for (const MessageBoxAnswer answer : c.answers) boxes.SetNextAnswer(answer);
        std::vector<std::u16string> statuses_at_boxes;
        boxes.WhileOpen(
            [&](const test::ShownBox&) { statuses_at_boxes.push_back(view_.statuses.back()); });
        FormModel form(view_, drives_, boxes);
        StartFolders start;
        start.source = c_ / "project";
        form.Load(start);
        view_.destination_box = c.box;
        view_.batches = 0;
        form.Execute();

        // After a No, the folder itself converts, and the warning that it held
        // none of the files follows.
        std::vector<std::u16string> shown;
        for (const test::ShownBox& box : boxes.shown()) shown.push_back(box.text);
        if (c.written == std::string("r.dat")) {
            ASSERT_EQ(shown.size(), c.shown.size() + 1);
            shown.pop_back();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(boxes.shown()[0].style, kStyleQuestion + kStyleYesNo);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(statuses_at_boxes[i], kStatusConverting);
        }
        std::set<std::string> files;
        for (const auto& entry : fs::directory_iterator(c_ / c.into)) {
            if (entry.is_regular_file()) files.insert(entry.path().filename().string());
        }
        std::string written;
        for (const std::string& file : files) written += (written.empty() ? "" : " ") + file;
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(view_.batches, std::string(c.written) == "a.dat b.dat" ? 1 : 0);
        // The subfolders were looked into off the window's thread.
        EXPECT_GE(view_.waits, 1);
        view_.waits = 0;
    }
}

// Two or more folders dropped on the source side ask the same question for
// those folders; the source folder the user chose stays chosen.
TEST_F(FormModelTest, FoldersDroppedTogetherAskToConvertThoseAtOnce) {
    WriteSite(c_ / "project/a");
    WriteSite(c_ / "project/b");
    WriteSite(c_ / "other/c");
    view_.destination_box = u"C:\\out";
    boxes_.SetNextAnswer(kAnswerYes);
    boxes_.SetNextAnswer(kAnswerNo);

    form_.Drop(Side::Source, DroppedPath{{}, std::nullopt, {c_ / "project/b", c_ / "project/a"}});
    form_.Drop(Side::Source, DroppedPath{{}, std::nullopt, {c_ / "project/a", c_ / "other/c"}});

    ASSERT_EQ(boxes_.shown().size(), 2u);
    EXPECT_EQ(boxes_.shown()[0].text, BatchQuestion(u"C:\\project", 2, u"C:\\out"));
    EXPECT_EQ(boxes_.shown()[1].text, ChosenFoldersBatchQuestion(2, u"C:\\out"));
    EXPECT_EQ(view_.batches, 1);
    EXPECT_TRUE(fs::is_regular_file(c_ / "out/a.dat"));
    EXPECT_TRUE(fs::is_regular_file(c_ / "out/b.dat"));
    EXPECT_FALSE(fs::exists(c_ / "out/c.dat"));
    EXPECT_EQ(form_.SourceFolderText(), u"C:\\site");
}

// Closing the form while a batch runs stops the batch; the form closes once
// the batch has ended, and not before.
TEST_F(FormModelTest, ClosingTheFormDuringABatchStopsItThenCloses) {
    for (char name = 'a'; name <= 'h'; ++name) WriteSite(c_ / "project" / std::string(1, name));
    bool asked = false;
    view_.while_batch = [&](BatchDialogModel& batch) {
        if (asked) return;
        asked = true;
        EXPECT_FALSE(form_.CloseRequested());
        EXPECT_TRUE(batch.Stopping() || batch.Ended());
        EXPECT_EQ(view_.form_closes, 0);
    };
    form_.RunBatch({FindSiteFolders(c_ / "project").value(), c_ / "project", c_ / "out"});
    EXPECT_EQ(view_.dialog.closes, 1);
    EXPECT_EQ(view_.form_closes, 1);
    EXPECT_TRUE(form_.CloseRequested());  // no batch: the form closes at once

    // So too while a question of Execute's is open: here whether to replace
    // another program's file.
    test::WriteBytes(c_ / "out/notes.dat", "someone's notes");
    view_.destination_box = u"C:\\out\\notes.dat";
    bool box_shown = false;
    boxes_.WhileOpen([&](const test::ShownBox&) {
        box_shown = true;
        EXPECT_FALSE(form_.CloseRequested());
    });
    form_.Execute();
    EXPECT_TRUE(box_shown);
    EXPECT_EQ(view_.form_closes, 2);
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
