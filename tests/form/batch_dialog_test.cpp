// The window's batch below both windows: the checks before anything is
// written, the rows, stopping and closing, on real folders and the pool's
// own threads.

#include "form/batch_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "batch/batch_plan.h"
#include "execute/execute_command.h"
#include "form/batch_layout.h"
#include "form/batch_start.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/batch_dialog_driver.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/source_records.h"
#include "support/temp_dir.h"
#include "wording/application_title.h"
#include "wording/batch_texts.h"
#include "wording/batch_window_texts.h"
#include "wording/failure_messages.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// The result text of a site copied unchanged from the example folder: converting it writes 12
// layers and 17 points, so a change to the example's tables has to be followed here.
const std::u16string kExampleCounts = u"LAYER 12 件、POINT 17 件を書き出しました。";

fs::path Example() {
    return test::SourceDir() / "examples/sample-site";
}
std::string ExampleFile() {
    return ReadBytes(test::SourceDir() / "examples/sample-site.expected.dat");
}

// A project folder on drive C: its sites under 現場, the files into 判定.
struct Project {
    test::TempDir dir;
    fs::path sites = dir / u8"現場";
    // A case may point this elsewhere before the plan is made: one sets it to sites, so that
    // outputs land among the folders being converted.
    fs::path out = dir / u8"判定";
    Drives drives{{{'C', dir.path()}}};

    Project() {
        fs::create_directories(sites);
        fs::create_directories(out);
    }
    // Adds a site that converts without remarks. The copy throws if one of the example's files is
    // already there, so call this before replacing a file, as Cut and Shallower do.
    void Good(const fs::path& name) const {
        fs::create_directories(sites / name);
        fs::copy(Example(), sites / name);
    }
    void Failing(const fs::path& name) const {
        // The second record stops after three items where the first has eleven, which gives the
        // failure about the file ending inside record 2.
        WriteBytes(sites / name / "X5.txt", "1,1.00,5,0,0,0,0,0,0,0,0\r\n2,2.00,5\r\n");
    }
    // 73 layers, of which the file holds the first 50.
    void Cut(const fs::path& name) const {
        Good(name);
        // Depths rise from 1.00 to 73.00, so the one remark the row gets is about the records cut
        // off, not about a shallower depth.
        WriteBytes(sites / name / "X1.txt", test::SourceRecords(73, 4, [](int record, int item) {
                       return item == 2 ? std::to_string(record) + ".00" : std::string("1");
                   }));
    }
    // Three layers, the second shallower than the first.
    void Shallower(const fs::path& name) const {
        Good(name);
        // Depths 1.00, 0.50 and 3.00: record 2 alone is shallower than the one before it, and the
        // remark names it.
        WriteBytes(sites / name / "X1.txt", test::SourceRecords(3, 4, [](int record, int item) {
                       if (item != 2) return std::string("1");
                       return record == 2 ? std::string("0.50") : std::to_string(record) + ".00";
                   }));
    }
    ShowPath Shown() const { return PathsAsShown(drives); }
};

// The plan into the project's destination folder, checked as the window
// checks it.
std::unique_ptr<BatchDialogModel> Prepare(std::vector<BatchFolder> folders, const Project& p,
                                          MessageBoxes& boxes, unsigned jobs = 0) {
    // Plans a file in p.out for each folder, then has PrepareBatch check the plan. Boxes open
    // during this call, so an answer must be set before it. The result is null when the plan is
    // refused.
    return PrepareBatch(PlanDestinations(std::move(folders), p.out), p.out, boxes, p.Shown(), jobs);
}

// What one row must show once the run has ended. The folder is char8_t text, which
// std::filesystem::path reads as UTF-8 on each system; a plain char name would go through the
// system's own encoding on Windows.
struct ExpectedRow {
    const char8_t* folder;
    RowState state;
    std::u16string result;
};

// One batch, from laying out the sites to the state after the run. The functions take the project
// because it is made anew for each case. Rows stand in name order and are compared by index. A
// case without rows must give a box text, since the test then reads the first box.
struct Case {
    const char* name;
    std::function<bool(Project&)> make;                 // false: not possible on this system
    std::optional<MessageBoxAnswer> answer;             // to the box shown before the rows
    std::function<std::u16string(const Project&)> box;  // the box's text, empty: none
    std::vector<ExpectedRow> rows;                      // none: refused
    std::u16string summary;
    std::function<void(const Project&)> check = {};
};

std::u16string Clash(const std::u16string& text) {
    return text + u"\n" + kClashRefusal;
}

// A path in the long form, by which Windows reaches a name it keeps for a
// device as an ordinary name; the path itself elsewhere.
fs::path ReachingReservedNames(const fs::path& path) {
    // Looks at the last name alone: on Windows a path ending in aux.dat gets the prefix, one
    // ending in b.dat stays as it is. The long form needs an absolute path.
    if (!IsReservedName(path.filename())) return path;
    return PathFromText(u"\\\\?\\" + PathText(path));
}

// A folder of a name Windows keeps for a device, made as each system lets
// it be made: on Windows only by the name's long form. False when it cannot.
bool MakeFolderNamed(const fs::path& parent, const std::u16string& name) {
    const fs::path folder = parent / PathFromText(name);
    std::error_code error;
    if (IsReservedName(PathFromText(name))) {
        fs::create_directory(ReachingReservedNames(folder), error);
    } else {
        fs::create_directory(folder, error);
    }
    // The answer is about the folder alone: an error from the copies below does not change it.
    if (error) return false;
    const std::vector<fs::path> names = {"titl01.txt", "X1.txt"};
    for (const fs::path& file : names) fs::copy_file(Example() / file, folder / file, error);
    return true;
}

// The row of such a folder: on Windows it cannot be read by its name; on
// other systems its file could not be copied to Windows.
// Stands in a row's expected result for ReservedFolderFailure's text.
constexpr char16_t kReservedFolderRow[] = u"(the reserved folder's failure)";

// The two kinds of system fail on different paths: the source folder sites/aux where the name is
// reserved, the destination out/aux.dat elsewhere.
std::u16string ReservedFolderFailure(const Project& p) {
    if (IsReservedName("aux")) {
        return DescribeFailure({FailureKind::ReservedName, p.sites / "aux"}, p.Shown());
    }
    return DescribeFailure({FailureKind::NameUnfitForWindows, p.out / "aux.dat"}, p.Shown());
}

// Takes each case through the whole batch: make the sites, find them, check the plan, answer the
// box if there is one, let the run finish, then compare rows, summary, copied failures and files.
// A refused case ends after its box.
TEST(BatchDialog, ChecksThePlanThenConvertsEachFolderIntoARow) {
    const std::u16string none = {};
    const Case cases[] = {
        {"a failing site, a cut one, a shallower one and one without sources beside a good one",
         [](Project& p) {
             p.Failing("bad");
             p.Cut("cut");
             p.Shallower("shallow");
             WriteBytes(p.sites / "empty/notes.txt", "no source here");
             p.Good(u8"現場1");
             return true;
         },
         std::nullopt,
         [](const Project&) { return std::u16string(); },
         {{u8"bad", RowState::Failed,
           u"X5.txt の 2 番目のレコードの途中でファイルが終わっています。"},
          {u8"cut", RowState::Done,
           u"LAYER 50 件、POINT 17 件を書き出しました。X1.txt 73 件のうち先頭 50 "
           u"件だけ書き出しました。"},
          {u8"empty", RowState::Skipped, kSkippedNoSources},
          {u8"shallow", RowState::Done,
           u"LAYER 3 件、POINT 17 件を書き出しました。X1.txt の 2 番目のレコードの深度が前より"
           u"浅くなっています。"},
          {u8"現場1", RowState::Done, kExampleCounts}},
         u"変換 3 件、失敗 1 件、スキップ 1 件（変換元ファイルのないフォルダ）。",
         [](const Project& p) {
             EXPECT_EQ(ReadBytes(p.out / u8"現場1.dat"), ExampleFile());
             EXPECT_FALSE(fs::exists(p.out / "bad.dat"));
             EXPECT_FALSE(fs::exists(p.out / "empty.dat"));
         }},
        {"names that differ in case alone",
         [](Project& p) {
             p.Good("Site");
             // Where letter case is ignored, this finds Site already there and makes nothing;
             // equivalent then sees one folder and the case is left out. Where case counts, both
             // folders exist and would write Site.dat and site.dat, which are one file on Windows.
             fs::create_directory(p.sites / "site");
             if (fs::equivalent(p.sites / "Site", p.sites / "site")) return false;
             fs::copy(Example(), p.sites / "site");
             return true;
         },
         std::nullopt,
         [](const Project&) {
             return Clash(
                 u"フォルダ 「Site」「site」 の変換先が同じファイル「C:\\判定\\Site.dat」"
                 u"になります（大文字と小文字を区別しない場所では一つのファイルです）。");
         },
         {},
         none},
        {"a destination that is a site converted",
         [](Project& p) {
             // With outputs among the sites, folder a would write a.dat, the name of a folder that
             // is itself to be converted.
             p.out = p.sites;
             p.Good("a");
             p.Good("a.dat");
             return true;
         },
         std::nullopt,
         [](const Project&) {
             return Clash(
                 u"フォルダ 「a」 の変換先「C:\\現場\\a.dat」は、変換するフォルダ 「a.dat」 "
                 u"です。");
         },
         {},
         none},
        {"a destination that is a source file under another name",
         [](Project& p) {
             p.Good("a");
             p.Good("b");
             std::error_code error;
             // The link makes out/b.dat the same file as a's X5.txt, so writing b's output there
             // would touch a source of a. Comparing names could not show it. Where no hard link
             // can be made, error is set and the case is left out.
             fs::create_hard_link(p.sites / "a/X5.txt", p.out / "b.dat", error);
             return !error;
         },
         std::nullopt,
         [](const Project&) {
             return Clash(u"変換先「C:\\判定\\b.dat」はフォルダ 「a」 の変換元ファイルです。");
         },
         {},
         none},
        {"other programs' files kept (No, the default)",
         [](Project& p) {
             p.Good("a");
             p.Good("b");
             p.Good("c");
             // Two of the three destinations are taken, so the question counts 2. Site b has
             // nothing in its way and is converted even though the answer is No.
             WriteBytes(p.out / "a.dat", "someone's notes");
             WriteBytes(p.out / "c.dat", "a spreadsheet");
             return true;
         },
         kAnswerNo,
         [](const Project&) { return OtherFilesQuestion(2); },
         {{u8"a", RowState::Skipped, kSkippedOtherFile},
          {u8"b", RowState::Done, kExampleCounts},
          {u8"c", RowState::Skipped, kSkippedOtherFile}},
         u"変換 1 件、失敗 0 件、スキップ 2 件（上書きしなかった変換先 2 件）。",
         [](const Project& p) {
             EXPECT_EQ(ReadBytes(p.out / "a.dat"), "someone's notes");
             EXPECT_EQ(ReadBytes(p.out / "c.dat"), "a spreadsheet");
         }},
        {"other programs' files replaced (Yes)",
         [](Project& p) {
             p.Good("a");
             WriteBytes(p.out / "a.dat", "someone's notes");
             return true;
         },
         kAnswerYes,
         [](const Project&) { return OtherFilesQuestion(1); },
         {{u8"a", RowState::Done, kExampleCounts}},
         u"変換 1 件、失敗 0 件、スキップ 0 件（変換元ファイルのないフォルダ）。",
         [](const Project& p) { EXPECT_EQ(ReadBytes(p.out / "a.dat"), ExampleFile()); }},
        {"a name Windows keeps for a device",
         [](Project& p) {
             if (!MakeFolderNamed(p.sites, u"aux")) return false;
             p.Good("b");
             return true;
         },
         std::nullopt,
         [](const Project&) { return std::u16string(); },
         {{u8"aux", RowState::Failed, kReservedFolderRow}, {u8"b", RowState::Done, kExampleCounts}},
         u"変換 1 件、失敗 1 件、スキップ 0 件（変換元ファイルのないフォルダ）。",
         [](const Project& p) {
             EXPECT_FALSE(fs::exists(ReachingReservedNames(p.out / "aux.dat")));
             // Removed by its long form: by its name, Windows would open a device.
             fs::remove_all(ReachingReservedNames(p.sites / "aux"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        // make answers false where the system cannot hold the layout, such as two names that
        // differ in case; that is no failure, so the case is logged and passed over.
        if (!c.make(project)) {
            GTEST_LOG_(INFO) << "not on this system: " << c.name;
            continue;
        }
        Result<std::vector<BatchFolder>> folders = FindSiteFolders(project.sites);
        ASSERT_TRUE(folders.ok());
        test::ScriptedMessageBoxes boxes;
        if (c.answer) boxes.SetNextAnswer(*c.answer);
        const auto batch = Prepare(std::move(folders.value()), project, boxes, 2);

        const std::u16string box = c.box(project);
        if (box.empty()) {
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, box);
            EXPECT_EQ(boxes.shown()[0].title, kApplicationTitle);
        }
        // A refusal gives no model to run, and its box merely informs: it has no yes or no
        // buttons.
        if (c.rows.empty()) {
            EXPECT_EQ(batch, nullptr);
            EXPECT_EQ(boxes.shown()[0].style, kStyleExclamation);
            continue;
        }
        if (c.answer) {
            EXPECT_EQ(boxes.shown()[0].style,
                      kStyleExclamation + kStyleYesNo + kStyleDefaultSecond);
        }
        ASSERT_NE(batch, nullptr);
        // The extension is added to the whole folder name and does not replace a part that looks
        // like one: No.1 becomes No.1.dat.
        for (const BatchRow& row : batch->Rows()) EXPECT_EQ(row.destination, row.folder + u".dat");

        test::DialogDriver dialog;
        dialog.Run(*batch);
        std::vector<std::u16string> failures;
        ASSERT_EQ(batch->Rows().size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const BatchRow& row = batch->Rows()[i];
            EXPECT_EQ(row.folder, PathText(fs::path(c.rows[i].folder)));
            EXPECT_EQ(row.state, c.rows[i].state) << ToUtf8(row.folder);
            const std::u16string result = c.rows[i].result == kReservedFolderRow
                                              ? ReservedFolderFailure(project)
                                              : c.rows[i].result;
            // The result as convert-all's line has it after the file's name.
            EXPECT_EQ(BatchCellText(row, 3), result) << ToUtf8(row.folder);
            // Collected in row order for the comparison with CopyFailures below: folder, colon and
            // result, one line for each failed row. Without a failed row the copied text must be
            // empty.
            if (row.state == RowState::Failed) failures.push_back(row.folder + u": " + result);
        }
        EXPECT_EQ(batch->Summary(), c.summary);
        EXPECT_EQ(batch->CountText(), BatchCountText(batch->Total(), batch->Total()));
        EXPECT_EQ(dialog.closes, 1);

        batch->CopyFailures();
        std::u16string copied;
        for (const std::u16string& line : failures) copied += line + u"\n";
        EXPECT_EQ(dialog.copied, copied);
        if (c.check) c.check(project);
    }
}

// Files of the names a writer gives its file while writing it.
std::vector<fs::path> UnfinishedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path());
    }
    return found;
}

// 中止 in the middle: the sites in hand end, none begins after them, and
// every file there is whole.
TEST(BatchDialog, StopEndsTheSitesInHandAndBeginsNoMore) {
    Project project;
    // Enough that, with two jobs, many sites have not begun when the first one is done; the test
    // needs at least one stopped site.
    constexpr int kSites = 200;
    // Three digits with leading zeros, so that name order is number order: 7 gives site007 and 123
    // gives site123.
    for (int i = 0; i < kSites; ++i)
        project.Good(u8"site" + std::u8string(1, u8'0' + i / 100) +
                     std::u8string(1, u8'0' + i / 10 % 10) + std::u8string(1, u8'0' + i % 10));
    Result<std::vector<BatchFolder>> folders = FindSiteFolders(project.sites);
    ASSERT_TRUE(folders.ok());
    test::ScriptedMessageBoxes boxes;
    const auto batch = Prepare(std::move(folders.value()), project, boxes, 2);
    ASSERT_NE(batch, nullptr);

    test::DialogDriver dialog;
    bool stopped = false;
    dialog.Run(*batch, [&](BatchDialogModel& model) {
        // Waits for the first finished site, so that something is converted, and stops just once
        // even if the callback is called again.
        if (stopped || model.Done() == 0) return;
        model.Stop();
        stopped = true;
        EXPECT_TRUE(model.Stopping());
    });

    const BatchTally& tally = batch->Tally();
    EXPECT_GT(tally.converted, 0u);
    EXPECT_GT(tally.stopped, 0u);
    // The two counts cover all the sites, so none failed and none was lost between the states.
    EXPECT_EQ(tally.converted + tally.stopped, static_cast<std::size_t>(kSites));
    // Those converted are the first ones; each has its whole file, the others none.
    for (std::size_t i = 0; i < batch->Rows().size(); ++i) {
        const BatchRow& row = batch->Rows()[i];
        const fs::path file = project.out / PathFromText(row.destination);
        // The converted rows must form an unbroken run from the top, with no skipped row between
        // them. With 3 converted, rows 0 to 2 are done and rows 3 to 199 are skipped.
        if (i < tally.converted) {
            EXPECT_EQ(row.state, RowState::Done);
            EXPECT_EQ(ReadBytes(file), ExampleFile());
        } else {
            EXPECT_EQ(row.state, RowState::Skipped);
            EXPECT_EQ(row.result, kSkippedStopped);
            EXPECT_FALSE(fs::exists(file));
        }
    }
    EXPECT_THAT(UnfinishedFiles(project.out), testing::IsEmpty());
    EXPECT_EQ(batch->Summary(),
              BatchSummaryText(BatchTally{tally.converted, 0, 0, 0, tally.stopped}));
    EXPECT_THAT(ToUtf8(batch->Summary()), testing::HasSubstr("中止で変換しなかったフォルダ"));
}

// The close control during the run stops it; the dialog closes once, when
// the sites in hand have ended, never before.
TEST(BatchDialog, ClosingDuringTheRunStopsItThenCloses) {
    Project project;
    // Eight sites for a single job leave work to be stopped when the close comes straight after
    // the start.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) project.Good(name);
    Result<std::vector<BatchFolder>> folders = FindSiteFolders(project.sites);
    ASSERT_TRUE(folders.ok());
    test::ScriptedMessageBoxes boxes;
    const auto batch = Prepare(std::move(folders.value()), project, boxes, 1);
    ASSERT_NE(batch, nullptr);

    test::DialogDriver dialog;
    // Started and polled by hand instead of with Run, so the test can look at the state between
    // the close request and the end.
    batch->Start(dialog);
    batch->CloseRequested();
    // The request alone must not close the dialog; that happens in a later Poll, after the work
    // has ended.
    EXPECT_FALSE(dialog.closed);
    EXPECT_TRUE(batch->Stopping());
    while (!dialog.closed) batch->Poll();
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_TRUE(batch->Ended());
    // How many sites finish before the stop depends on timing, so either state passes; a failed
    // row or one still waiting does not.
    for (const BatchRow& row : batch->Rows()) {
        EXPECT_TRUE(row.state == RowState::Done || row.state == RowState::Skipped);
    }
    EXPECT_THAT(UnfinishedFiles(project.out), testing::IsEmpty());
}

// Dropped folders: the plan is made over them, as over a parent's folders;
// two of one name from different parents write one file.
TEST(BatchDialog, DroppedFoldersOfOneNameFromTwoParentsClash) {
    Project project;
    // The same last name under two parents: the destination is built from that name alone, so both
    // would write No.1.dat.
    project.Good("east/No.1");
    project.Good("west/No.1");
    project.Good("west/No.2");
    test::ScriptedMessageBoxes boxes;
    const auto refused = Prepare(
        SiteFoldersOf({project.sites / "west/No.1", project.sites / "east/No.1"}), project, boxes);
    EXPECT_EQ(refused, nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_THAT(ToUtf8(boxes.shown()[0].text),
                testing::HasSubstr("フォルダ 「No.1」「No.1」 の変換先が同じファイル"));

    // With one No.1 in the plan there is no clash. No.2 is given first, yet row 0 must be No.1,
    // which shows that the order of dropping does not matter.
    const auto batch = Prepare(
        SiteFoldersOf({project.sites / "west/No.2", project.sites / "east/No.1"}), project, boxes);
    ASSERT_NE(batch, nullptr);
    test::DialogDriver dialog;
    dialog.Run(*batch);
    ASSERT_EQ(batch->Rows().size(), 2u);
    EXPECT_EQ(batch->Rows()[0].folder, u"No.1");  // in name order, as convert-all orders them
    EXPECT_EQ(ReadBytes(project.out / "No.1.dat"), ExampleFile());
    EXPECT_EQ(ReadBytes(project.out / "No.2.dat"), ExampleFile());
}

// Every control of the dialog lies inside it, and none over another.
TEST(BatchLayout, ControlsFitTheDialogApart) {
    const auto layout = BatchLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const TwipsPlace& a = layout[i].place;
        SCOPED_TRACE(layout[i].name);
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.left + a.width, kBatchWidthTwips);
        EXPECT_LE(a.top + a.height, kBatchHeightTwips);
        for (std::size_t j = i + 1; j < layout.size(); ++j) {
            const TwipsPlace& b = layout[j].place;
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis. Touching counts as apart: left 0 with width 100 beside left 100 passes.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << layout[j].name;
        }
    }
}

}  // namespace
}  // namespace kj::form
