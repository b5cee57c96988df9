#include "paths/path_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "wording/path_check_texts.h"

namespace kj {
namespace {
namespace fs = std::filesystem;

// Drives C: and D: on temporary folders, Q: on a folder that does not exist
// (a drive that is not ready). Restores the working directory afterwards.
class PathChecksTest : public ::testing::Test {
  protected:
    ~PathChecksTest() override { fs::current_path(working_); }

    const fs::path working_ = fs::current_path();
    test::TempDir c_, d_;
    Drives drives_{{{'C', c_.path()}, {'D', d_.path()}, {'Q', c_ / "missing"}}};
};

TEST_F(PathChecksTest, ValidateFolderPathNormalisesAndChecks) {
    const test::ShownBox drive_rule = {kDriveRuleMessage, kStyleInformation, kApplicationTitle};
    const struct {
        std::u16string passed;
        bool result;
        std::u16string left;
        bool drive_rule_shown;
        char drive_after;  // D: is current before each check
    } cases[] = {
        {u"", false, u"", true, 'D'},
        {u"C", false, u"C", true, 'D'},
        {u"   C:   ", true, u"C:\\", false, 'C'},
        {u"C:", true, u"C:\\", false, 'C'},
        {u"C:\\", true, u"C:\\", false, 'C'},
        {u"c:\\data", true, u"c:\\data\\", false, 'C'},
        {u"C:DATA\\SUB", true, u"C:\\DATA\\SUB\\", false, 'C'},
        {u"C:\\DA*TA", false, u"C:\\DA*TA", false, 'D'},
        {u"C:\\DATA?\\X", false, u"C:\\DATA?\\X", false, 'D'},
        {u"C:\\DATA\\\\SUB", false, u"C:\\DATA\\\\SUB\\", false, 'C'},
        {u"C:\\\\", false, u"C:\\\\", false, 'C'},
        {u"\\\\SERVER\\SHARE", false, u"\\\\SERVER\\SHARE", true, 'D'},
        {u"Ａ:\\DATA", false, u"Ａ:\\DATA", true, 'D'},  // second byte is 0x60
        {u"1:\\DATA", false, u"1:\\DATA", false, 'D'},
        {u"Q:DATA", false, u"Q:\\DATA", false, 'D'},    // not ready
        {u"Z:\\DATA", false, u"Z:\\DATA", false, 'D'},  // not in the table
        {u"ｱ:\\DATA", false, u"ｱ:\\DATA", false, 'D'},  // one-byte katakana passes the rule
        {u"\u0143:\\DATA", false, u"\u0143:\\DATA", false, 'D'},  // low byte is "C"
        {u"C:\\データ\\v1.2..\\ 表 ソフト", true, u"C:\\データ\\v1.2..\\ 表 ソフト\\", false, 'C'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.passed));
        ASSERT_TRUE(drives_.SetCurrentDrive('D'));
        test::ScriptedMessageBoxes boxes;
        std::u16string path = c.passed;

        EXPECT_EQ(ValidateFolderPath(path, drives_, boxes), c.result);
        EXPECT_EQ(path, c.left);
        EXPECT_EQ(boxes.shown(),
                  c.drive_rule_shown ? std::vector{drive_rule} : std::vector<test::ShownBox>{});
        EXPECT_EQ(drives_.CurrentDrive(), c.drive_after);
    }
}

// The check alone: no box, no drive made current, whatever the drive.
TEST(CheckFolderPathTest, SaysTheProblemWithoutSideEffects) {
    using enum FolderPathProblem;
    const struct {
        std::u16string passed;
        std::u16string text;
        FolderPathProblem problem;
    } cases[] = {
        {u" C:DATA ", u"C:\\DATA\\", None},
        {u"Z:\\", u"Z:\\", None},  // a drive of no table: the caller's question
        {u"C", u"C", NoDriveName},
        {u"C:\\DA*TA", u"C:\\DA*TA", Wildcard},
        {u"C:\\A\\\\B", u"C:\\A\\\\B\\", DoubleBackslash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.passed));
        const CheckedFolderPath checked = CheckFolderPath(c.passed);
        EXPECT_EQ(checked.text, c.text);
        EXPECT_EQ(checked.problem, c.problem);
    }
}

TEST(ReadPathBoxTest, AYenSignIsASeparator) {
    EXPECT_EQ(ReadPathBox(u"C:\u00A5データ\u00A5出力\u00A5a.dat"), u"C:\\データ\\出力\\a.dat");
    EXPECT_EQ(ReadPathBox(u"C:\\x\uFFE5y"), u"C:\\x\uFFE5y");  // the full-width sign is a letter
}

TEST(NameHoldingBackslashTest, FindsTheNameOnTheWay) {
    const fs::path odd = fs::path("top") / "x\\y" / "sub";
    if (PathText(fs::path("x\\y").filename()) != u"x\\y") GTEST_SKIP() << "\\ separates names";
    EXPECT_EQ(NameHoldingBackslash(fs::absolute(odd)), u"x\\y");
    EXPECT_EQ(NameHoldingBackslash(fs::absolute(fs::path("top") / "x¥y")), u"");
}

TEST_F(PathChecksTest, IsValidFileNameCreatesAMissingFileEmpty) {
    EXPECT_TRUE(IsValidFileName(u"C:\\new.dat", drives_));
    ASSERT_TRUE(fs::is_regular_file(c_ / "new.dat"));
    EXPECT_EQ(fs::file_size(c_ / "new.dat"), 0u);

    // The probe tells whether it made the file, and which file it probed.
    const ProbedFile made = ProbeFile(c_ / "made.dat");
    EXPECT_TRUE(made.valid);
    EXPECT_TRUE(made.created);
    EXPECT_EQ(made.native, c_ / "made.dat");
    const ProbedFile again = ProbeFile(c_ / "made.dat");
    EXPECT_TRUE(again.valid);
    EXPECT_FALSE(again.created);

    // Relative to the current drive's folder, and a Japanese name.
    EXPECT_TRUE(IsValidFileName(u"液状化判定.dat", drives_));
    EXPECT_TRUE(fs::is_regular_file(c_ / u8"液状化判定.dat"));
}

TEST_F(PathChecksTest, IsValidFileNameLeavesAnExistingFileAlone) {
    const std::string content(200, '\x81');
    test::WriteBytes(d_ / "old.dat", content);
    EXPECT_TRUE(IsValidFileName(u"D:\\old.dat", drives_));
    EXPECT_EQ(test::ReadBytes(d_ / "old.dat"), content);
}

TEST_F(PathChecksTest, IsValidFileNameRefusesWhatCannotBeAFile) {
    fs::create_directory(c_ / "folder");
    for (const std::u16string path : {
             u"C:\\nowhere\\new.dat",  // a folder on the way is missing
             u"C:\\folder",            // an existing folder
             u"C:\\folder\\",          // names a folder
             u"C:\\", u"",
             u"Q:\\new.dat",  // drive not ready
             u"Z:\\new.dat",  // no such drive
         }) {
        EXPECT_FALSE(IsValidFileName(path, drives_)) << ToUtf8(path);
    }
    // Nothing was made: the folder stays the only entry of drive C.
    EXPECT_EQ(std::distance(fs::directory_iterator(c_.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_directory(c_ / "folder"));
}

}  // namespace
}  // namespace kj
