/*
 * Runs the Execute command with a scripted view, scripted message boxes and drives mapped to
 * temporary folders, then compares what the user would see and what is left on disk. The main test
 * walks a table of rows; per row a fresh Machine lays out the folders, the command runs, and
 * boxes, status, focus, pointer and files are checked. The expected judgement file comes from
 * converting the same source directly, so the rows test the steps around the conversion. Failure
 * texts that vary by system are markers the Machine turns into messages afterwards. A last test
 * makes the view throw.
 */
#include "execute/execute_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "conversion/run_conversion.h"
#include "execute/scripted_view.h"
#include "paths/path_checks.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"
#include "wording/failure_messages.h"
#include "wording/form_texts.h"
#include "wording/path_check_texts.h"
#include "wording/status_texts.h"

namespace kj::test {

// Boxes print readably when a case fails.
void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << "{\"" << ToUtf8(box.text) << "\", " << box.style << ", \"" << ToUtf8(box.title)
         << "\"}";
}

}  // namespace kj::test

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::ScriptedMessageBoxes;
using test::ScriptedView;
using test::ShownBox;
using test::WorkingDirectoryKeeper;
using Focus = ScriptedView::Focus;

constexpr char16_t kPathNotCorrect[] = u"指定されたパスは正しくありません。";
constexpr char16_t kNoFileNameSelected[] = u"変換先ファイル名が選択されていません。";
constexpr char16_t kFileNameNotCorrect[] = u"指定されたファイル名は正しくありません。";
constexpr char16_t kCreateFolderQuestion[] = u"フォルダがありません。新規作成しますか？";

// Stand-ins in the expected boxes for failure texts, each naming its path as
// the window shows it.
constexpr char16_t kBadSourceFailure[] = u"<failure of converting C:\\BAD>";
constexpr char16_t kFolderFailure[] = u"<failure of creating C:\\OUT2\\SUB>";
constexpr char16_t kMissingSourceFailure[] = u"<C:\\NOSRC is missing>";
constexpr char16_t kDestinationIsSourceFailure[] = u"<C:\\SRC\\X5.txt is a source file>";

// Builds one X100 record of 44 items: the number, a 0, the depth, then items 4 to 44, each holding
// its own position. X100Record("1", "2.00") gives 1,0,2.00,4,5 and so on to 44, ended by CR LF.
std::string X100Record(const std::string& number, const std::string& depth) {
    std::string record = number + ",0," + depth;
    for (int item = 4; item <= 44; ++item) record += "," + std::to_string(item);
    return record + "\r\n";
}

// A small but complete source folder: a title, two layers, and X5 and X100
// tables with one common depth.
void WriteSourceFolder(const fs::path& folder) {
    test::WriteBytes(folder / "titl01.txt", test::Sjis(u"試験地点\r\n"));
    test::WriteBytes(folder / "X1.txt", "1,2.50,0,0\r\n2,5.00,0,0\r\n");
    // Depths 1.00 and 2.00 here and 2.00 and 3.00 in X100 share 2.00, which leaves three distinct
    // depths: the 3 points that Done puts in the expected status.
    test::WriteBytes(folder / "X5.txt",
                     "1,1.00,0.50,0,0,0,0,0,0,0,0\r\n2,2.00,0.80,0,0,0,0,0,0,0,0\r\n");
    test::WriteBytes(folder / "X100.txt", X100Record("1", "2.00") + X100Record("2", "3.00"));
}

// A source folder whose X5.txt ends inside its first record.
void WriteTruncatedSourceFolder(const fs::path& folder) {
    // Four items, where a whole X5 record in WriteSourceFolder has eleven, so converting this
    // folder fails and gives the rows with C:\BAD their failure.
    test::WriteBytes(folder / "X5.txt", "1,1.00,0.50,0\r\n");
}

// "C:\a\a...\a\r.dat" with the given number of folders.
std::u16string DeepDestination(int folders) {
    // Each folder adds two characters, so 253 folders give 2 + 506 + 6 = 514 characters. The two
    // rows that use this differ by one folder and sit on either side of the limit the command
    // keeps on backslashes.
    std::u16string path = u"C:";
    for (int i = 0; i < folders; ++i) path += u"\\a";
    return path + u"\\r.dat";
}

// The same depth as DeepDestination, as a path below drive C's folder. It starts with a dot
// because joining a path that begins with a slash would drop the folder on the left and point at
// the root of the disk.
std::string DeepFolder(int folders) {
    std::string path = ".";
    for (int i = 0; i < folders; ++i) path += "/a";
    return path;
}

// What ExpectOnDisk looks for at a path after the run. An empty file has its own value because the
// probe can make one: a file it made has to go again, while an empty one that was there before has
// to stay.
enum class OnDisk { Missing, Folder, EmptyFile, JudgementFile, OtherFile };

// What another program left where a judgement file may go.
constexpr char kOtherFileBytes[] = "1,2.50,0,0\r\n";

// One path to look at after the run. A path the row does not list is not checked, so a row that
// wants proof that nothing was created must name it as Missing.
struct DiskEntry {
    std::string path;  // under drive C's folder
    OnDisk what;
};

// One run of the command: what the window and the disk hold before it, and what both must show
// after it. Rows name the fields that differ from the defaults, so a row without boxes, focus or
// pointers expects no box, no focus change and no hourglass. Designated initializers must follow
// the order of declaration here.
struct Case {
    const char* name;
    std::u16string destination;                 // Text1
    std::u16string source = u"C:\\SRC";         // Text2
    std::vector<std::string> folders = {};      // made under drive C before the run
    std::vector<std::string> files = {};        // likewise, ordinary files
    std::vector<std::string> other_files = {};  // likewise, files of another program
    std::string current_folder = {};            // drive C's current folder, when not its root
    std::vector<MessageBoxAnswer> answers = {};
    // The complete list in the order shown: a box too many or too few fails the row. A text may be
    // one of the markers above; titles are compared as written.
    std::vector<ShownBox> boxes = {};
    std::u16string status = {};
    Focus focus = Focus::None;
    std::vector<Pointer> pointers = {};
    std::int16_t done = 0;
    std::vector<DiskEntry> disk = {};
    // The flag left by an earlier run, which the test sets to 1 when the command reports a
    // conversion and otherwise leaves alone. One failing row starts from 1 and keeps it; its twin
    // starts from 0 and must stay there.
    std::int16_t done_before = 0;
};

const std::u16string kNotJudgementQuestion = NotJudgementFileQuestion(u"C:\\OUT\\X1.txt");
// The second of the two buttons, No, is preselected, so pressing Enter keeps the other program's
// file.
constexpr int kNotJudgementStyle = kStyleExclamation + kStyleYesNo + kStyleDefaultSecond;

// The status line after a success: the file written, as the window shows
// it, with the counts of the source folder's two layers and three points.
std::u16string Done(const std::u16string& file) {
    // The path is the one the file ended up at, so the row for C:OUT2\SUB\r.dat expects
    // C:\CUR\OUT2\SUB\r.dat here, with the current folder in it.
    return kStatusDone + (u"\n" + file + u"（LAYER 2 件、POINT 3 件）");
}

// The three rows with a current folder rest on C:OUT2\SUB\r.dat having no backslash after the
// colon: the file belongs under CUR, while the folder question looks under the root, where OUT2 is
// no folder. That is why answering Yes makes OUT2\SUB at the root and yet the judgement file lands
// in CUR\OUT2\SUB.
const std::vector<Case>& Cases() {
    const std::u16string app = kApplicationTitle;
    static const std::vector<Case> cases = {
        {.name = "folder present, no question, the walk looks up C:\\OUT (n = 3)",
         .destination = u"C:\\OUT\\r.dat",
         .folders = {"OUT"},
         .status = Done(u"C:\\OUT\\r.dat"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"OUT/r.dat", OnDisk::JudgementFile}}},
        {.name = "file at the root with blanks around it, the walk looks up nothing (n = 2)",
         .destination = u"  C:\\r.dat  ",
         .source = u" C:\\SRC\\ ",
         .status = Done(u"C:\\r.dat"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"r.dat", OnDisk::JudgementFile}}},
        {.name = "no drive part: the drive rule, then the path message titled abc",
         .destination = u"abc",
         .boxes = {{kDriveRuleMessage, kStyleInformation, app},
                   {kPathNotCorrect, kStyleExclamation, u"abc"}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{"abc", OnDisk::Missing}}},
        {.name = "destination rejected: titled with the text as the check left it",
         .destination = u"C:OUT\\\\r.dat",
         .folders = {"OUT"},
         .boxes = {{kPathNotCorrect, kStyleExclamation, u"C:\\OUT\\\\r.dat\\"}},
         .focus = Focus::DestinationAllSelected},
        {.name = "a folder chosen without a file name",
         .destination = u"C:\\OUT",
         .folders = {"OUT"},
         .boxes = {{kFileNameNotCorrect, kStyleExclamation, u"C:\\OUT"}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{"OUT", OnDisk::Folder}}},
        {.name = "destination ends with a backslash",
         .destination = u"C:\\OUT\\",
         .folders = {"OUT"},
         .boxes = {{kNoFileNameSelected, kStyleOkOnly, app}},
         .focus = Focus::DestinationAllSelected},
        {.name = "a blank after the backslash passes that test but not the probe",
         .destination = u"C:\\OUT\\ ",
         .folders = {"OUT"},
         .boxes = {{kFileNameNotCorrect, kStyleExclamation, u"C:\\OUT\\"}},
         .focus = Focus::DestinationAllSelected},
        {.name = "a folder on the way is missing: no question, nothing created",
         .destination = u"C:\\NOPE\\r.dat",
         .boxes = {{kFileNameNotCorrect, kStyleExclamation, u"C:\\NOPE\\r.dat"}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{"NOPE", OnDisk::Missing}}},
        {.name = "folder question answered No: the probe's empty file goes again",
         .destination = u"C:OUT2\\SUB\\r.dat",
         .folders = {"CUR/OUT2/SUB"},
         .current_folder = "CUR",
         .answers = {kAnswerNo},
         .boxes = {{kCreateFolderQuestion, kStyleQuestion + kStyleYesNo, app}},
         .disk = {{"OUT2", OnDisk::Missing}, {"CUR/OUT2/SUB/r.dat", OnDisk::Missing}}},
        {.name = "folder question answered Yes: both folders made under the root",
         .destination = u"C:OUT2\\SUB\\r.dat",
         .folders = {"CUR/OUT2/SUB"},
         .current_folder = "CUR",
         .answers = {kAnswerYes},
         .boxes = {{kCreateFolderQuestion, kStyleQuestion + kStyleYesNo, app}},
         .status = Done(u"C:\\CUR\\OUT2\\SUB\\r.dat"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"OUT2/SUB", OnDisk::Folder},
                  {"OUT2/SUB/r.dat", OnDisk::Missing},
                  {"CUR/OUT2/SUB/r.dat", OnDisk::JudgementFile}}},
        {.name = "a folder cannot be made: reported, nothing converted",
         .destination = u"C:OUT2\\SUB\\r.dat",
         .folders = {"CUR/OUT2/SUB"},
         .files = {"OUT2"},
         .current_folder = "CUR",
         .answers = {kAnswerYes},
         .boxes = {{kCreateFolderQuestion, kStyleQuestion + kStyleYesNo, app},
                   {kFolderFailure, kStyleExclamation, app}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{"CUR/OUT2/SUB/r.dat", OnDisk::Missing}}},
        {.name = "source drive not ready: titled with the source as the check left it",
         .destination = u"C:\\r.dat",
         .source = u"D:SRC",
         .boxes = {{kPathNotCorrect, kStyleExclamation, u"D:\\SRC"}},
         .focus = Focus::SourceFolderList,
         .disk = {{"r.dat", OnDisk::Missing}}},
        {.name = "the conversion fails: the probe's empty file goes again",
         .destination = u"C:\\r.dat",
         .source = u"C:\\BAD",
         .boxes = {{kBadSourceFailure, kStyleExclamation, app}},
         .focus = Focus::SourceFolderList,
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"r.dat", OnDisk::Missing}},
         .done_before = 1},
        {.name = "the conversion fails: an empty file that was there stays",
         .destination = u"C:\\r.dat",
         .source = u"C:\\BAD",
         .files = {"r.dat"},
         .boxes = {{kBadSourceFailure, kStyleExclamation, app}},
         .focus = Focus::SourceFolderList,
         .pointers = {Pointer::Busy, Pointer::Default},
         .disk = {{"r.dat", OnDisk::EmptyFile}}},
        {.name =
             "a source folder that is not there, named as the window shows it, before the probe",
         .destination = u"C:\\r.dat",
         .source = u"C:\\NOSRC",
         .boxes = {{kMissingSourceFailure, kStyleExclamation, app}},
         .focus = Focus::SourceFolderList,
         .disk = {{"r.dat", OnDisk::Missing}}},
        {.name = "a destination that is a source file: refused, never asked about",
         .destination = u"C:\\SRC\\X5.txt",
         .boxes = {{kDestinationIsSourceFailure, kStyleExclamation, app}},
         .focus = Focus::DestinationAllSelected},
        {.name = "a yen sign in the destination box is a backslash",
         .destination = u"C:\u00A5OUT\u00A5r.dat",
         .folders = {"OUT"},
         .status = Done(u"C:\\OUT\\r.dat"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"OUT/r.dat", OnDisk::JudgementFile}}},
        {.name = "another program's file, answered No: left as it was, nothing converted",
         .destination = u"C:\\OUT\\X1.txt",
         .other_files = {"OUT/X1.txt"},
         .answers = {kAnswerNo},
         .boxes = {{kNotJudgementQuestion, kNotJudgementStyle, app}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{"OUT/X1.txt", OnDisk::OtherFile}}},
        {.name = "another program's file, answered Yes: replaced",
         .destination = u"C:\\OUT\\X1.txt",
         .other_files = {"OUT/X1.txt"},
         .answers = {kAnswerYes},
         .boxes = {{kNotJudgementQuestion, kNotJudgementStyle, app}},
         .status = Done(u"C:\\OUT\\X1.txt"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"OUT/X1.txt", OnDisk::JudgementFile}}},
        {.name = "an empty file and a judgement file are replaced without a question",
         .destination = u"C:\\r.dat",
         .files = {"r.dat"},
         .status = Done(u"C:\\r.dat"),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{"r.dat", OnDisk::JudgementFile}}},
        {.name = "255 backslashes fit the piece table",
         .destination = DeepDestination(253),
         .folders = {DeepFolder(253)},
         .status = Done(DeepDestination(253)),
         .pointers = {Pointer::Busy, Pointer::Default},
         .done = 1,
         .disk = {{DeepFolder(253) + "/r.dat", OnDisk::JudgementFile}}},
        {.name = "256 backslashes are refused before the probe",
         .destination = DeepDestination(254),
         .folders = {DeepFolder(254)},
         .boxes = {{kFileNameNotCorrect, kStyleExclamation, DeepDestination(254)}},
         .focus = Focus::DestinationAllSelected,
         .disk = {{DeepFolder(254) + "/r.dat", OnDisk::Missing}}},
    };
    return cases;
}

// Everything one case runs on: drive C is a temporary folder holding the
// source folders, drive D stands for a folder that does not exist.
struct Machine {
    test::TempDir temp;
    fs::path c = temp / "c";
    // The folder for D is never made, which is what makes the drive not ready in the row with
    // D:SRC.
    Drives drives{{{'C', c}, {'D', temp / "d"}}};
    std::string judgement_file;
    std::u16string bad_source_failure;

    // Converts both source folders once without the command. The outputs go beside c and not into
    // it, so no row can meet them on drive C. The checks are EXPECT because GoogleTest allows no
    // fatal assertion in a constructor; the test body stops if judgement_file came out empty.
    Machine() {
        WriteSourceFolder(c / "SRC");
        WriteTruncatedSourceFolder(c / "BAD");
        const auto good = RunConversion(c / "SRC", temp / "reference.dat");
        EXPECT_TRUE(good.ok());
        judgement_file = test::ReadBytes(temp / "reference.dat");
        const auto bad = RunConversion(c / "BAD", temp / "bad.dat");
        EXPECT_FALSE(bad.ok());
        if (!bad.ok()) bad_source_failure = DescribeFailure(bad.failure());
    }

    // Lays out the disk of one row. Folders come first so that files can go into them, and the
    // current folder last since it has to exist by then. The method returns void, as ASSERT_TRUE
    // requires.
    void Prepare(const Case& row) {
        for (const auto& folder : row.folders) fs::create_directories(c / folder);
        // Zero bytes long, like a file the probe makes. At OUT2 such a file is also the obstacle
        // that stops a folder of that name.
        for (const auto& file : row.files) test::WriteBytes(c / file, "");
        for (const auto& file : row.other_files) {
            fs::create_directories((c / file).parent_path());
            test::WriteBytes(c / file, kOtherFileBytes);
        }
        if (!row.current_folder.empty()) {
            ASSERT_TRUE(drives.SetCurrentFolder(c / row.current_folder));
        }
    }

    // Turns a marker into the message the command should show and hands back other texts
    // unchanged. The test calls it after the run, on the row's own disk, because the folder
    // failure is found by trying the same creation there.
    std::u16string Expected(const std::u16string& text) const {
        if (text == kBadSourceFailure) return bad_source_failure;
        // The paths as the window shows them, which on POSIX are no native
        // paths at all and so are worded as they are.
        Failure failure{};
        // The failure is assigned whole before its error is filled in; the other way round the
        // assignment would reset the error. This needs the row's ordinary file at OUT2, without
        // which making SUB would not fail in the same way.
        if (text == kFolderFailure) {
            failure = {FailureKind::FolderNotCreated, PathFromText(u"C:\\OUT2\\SUB")};
            // The system's own reason for refusing a folder inside a file.
            std::filesystem::create_directory(c / "OUT2" / "SUB", failure.error);
        } else if (text == kMissingSourceFailure) {
            failure = {FailureKind::SourceFolderMissing, PathFromText(u"C:\\NOSRC")};
        } else if (text == kDestinationIsSourceFailure) {
            failure = {FailureKind::DestinationIsSource, PathFromText(u"C:\\SRC\\X5.txt")};
        } else {
            return text;
        }
        return DescribeFailure(failure);
    }

    void ExpectOnDisk(const DiskEntry& entry) const {
        SCOPED_TRACE(entry.path);
        const fs::path path = c / entry.path;
        switch (entry.what) {
            case OnDisk::Missing:
                EXPECT_FALSE(fs::exists(path));
                break;
            case OnDisk::Folder:
                EXPECT_TRUE(fs::is_directory(path));
                break;
            case OnDisk::EmptyFile:
                EXPECT_TRUE(fs::is_regular_file(path));
                EXPECT_EQ(test::ReadBytes(path), "");
                break;
            case OnDisk::JudgementFile:
                EXPECT_TRUE(fs::is_regular_file(path));
                EXPECT_EQ(test::ReadBytes(path), judgement_file);
                break;
            case OnDisk::OtherFile:
                // Unchanged bytes show that the answer No left the file alone and that the probe
                // did not empty it.
                EXPECT_EQ(test::ReadBytes(path), kOtherFileBytes);
                break;
        }
    }
};

TEST(ExecuteCommand, FollowsEachPathToItsEnd) {
    for (const Case& row : Cases()) {
        SCOPED_TRACE(row.name);
        WorkingDirectoryKeeper keeper;
        Machine machine;
        // The constructor cannot stop the test. With an empty reference, an empty output would
        // count as a judgement file.
        ASSERT_FALSE(machine.judgement_file.empty());
        machine.Prepare(row);

        ScriptedView view;
        view.destination = row.destination;
        view.source = row.source;
        ScriptedMessageBoxes boxes;
        for (MessageBoxAnswer answer : row.answers) boxes.SetNextAnswer(answer);
        // Behind a box that ends the command the window is already put back:
        // no hourglass, no "converting"; the question comes mid-way.
        boxes.WhileOpen([&view](const ShownBox& box) {
            // A yes or no box appears while the command is still under way, so the status reads
            // converting; at other boxes it is already cleared. The pointer is the default in
            // both, because the hourglass comes after the questions and goes before a failure is
            // told.
            const bool question = StyleButtons(box.style) == kStyleYesNo;
            EXPECT_EQ(view.pointer(), Pointer::Default) << ToUtf8(box.text);
            EXPECT_EQ(view.status(), question ? kStatusConverting : u"") << ToUtf8(box.text);
        });
        std::int16_t done = row.done_before;

        // Another program's file is told from a judgement file by its shape;
        // the cases need only the answer.
        const auto examine = [&row](const fs::path& file) {
            // Runs the real examination and changes its answer in one case: an existing X1.txt in
            // a row that placed another program's file. An absent file stays absent, and other
            // destinations keep what was found.
            const ExaminedDestination found = ExamineDestination(file);
            const bool other = !row.other_files.empty() && file.filename() == "X1.txt";
            return other && found != ExistingDestination::Absent
                       ? ExaminedDestination(ExistingDestination::OtherFile)
                       : found;
        };
        if (ExecuteCommand(view, boxes, machine.drives, examine).converted) done = 1;

        std::vector<ShownBox> expected_boxes;
        for (const auto& box : row.boxes) {
            expected_boxes.push_back({machine.Expected(box.text), box.style, box.title});
        }
        EXPECT_EQ(boxes.shown(), expected_boxes);
        // No message shows a native path.
        const std::u16string native = PathText(machine.temp.path());
        for (const auto& box : boxes.shown()) {
            EXPECT_EQ(box.text.find(native), std::u16string::npos) << ToUtf8(box.text);
        }
        // Exactly two texts in every run: converting at the start, then the outcome or an empty
        // line. A refusal goes through both as well.
        const std::vector<std::u16string> statuses = {kStatusConverting, row.status};
        EXPECT_EQ(view.statuses, statuses);
        EXPECT_EQ(view.focus(), row.focus);
        // focus() reports the last change alone, so this catches a focus that moved somewhere else
        // first.
        EXPECT_LE(view.focus_changes.size(), 1u);
        EXPECT_EQ(view.pointers, row.pointers);
        EXPECT_EQ(done, row.done);
        for (const auto& entry : row.disk) machine.ExpectOnDisk(entry);
    }
}

// A view that fails while the command is under way.
class BrokenView : public ScriptedView {
  public:
    // Fails when the command reads the destination box; the other members still record, so the
    // test can see how the window is left.
    std::u16string DestinationText() const override { throw std::runtime_error("box gone"); }
};

TEST(ExecuteCommand, NothingThrownEscapesAndTheWindowIsPutBack) {
    WorkingDirectoryKeeper keeper;
    test::TempDir temp;
    Drives drives({{'C', temp.path()}});
    BrokenView view;
    view.source = u"C:\\";
    ScriptedMessageBoxes boxes;
    // By the time the box is open the converting text must be gone already; the check after the
    // run would not show that order.
    boxes.WhileOpen([&view](const ShownBox&) { EXPECT_EQ(view.status(), u""); });
    // Starts as true, so the false expected at the end has to come from the command's return
    // value.
    bool done = true;

    EXPECT_NO_THROW(done = ExecuteCommand(view, boxes, drives).converted.has_value());

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].style, kStyleExclamation);
    EXPECT_EQ(boxes.shown()[0].title, kApplicationTitle);
    // In the program's own words, never the library's.
    EXPECT_EQ(boxes.shown()[0].text, DescribeFailure(Failure{FailureKind::Unexpected}));
    EXPECT_EQ(view.status(), u"");
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace kj
