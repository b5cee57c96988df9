/*
 * Runs the command line program with real arguments and checks its exit code, its two output
 * streams and the files it leaves. The tests build source folders in a temporary directory, from
 * generated records or from the bundled example, and compare results with the golden files beside
 * that example. Exit code 0 stands for success, 1 for a run that failed or refused, and 2 for
 * wrong arguments. Expected messages are Japanese literals compared as UTF-8 bytes, so a change of
 * wording in the program has to be made here too. Helpers further down patch single fields of a
 * judgement file, read CSV as a spreadsheet would, and lay out trees of folders for the batch
 * command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/source_records.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"
#include "version/version.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// UTF-8 of a literal, to compare with what the program prints.
std::string U8(const char8_t* text) {
    // A u8 literal is made of char8_t in C++20 and does not convert to std::string by itself.
    // Reading its bytes through a char pointer is allowed by the language; the string ends at the
    // first zero byte.
    return reinterpret_cast<const char*>(text);
}

// A path as the program takes it and prints it.
fs::path Example() {
    return SourceDir() / "examples" / "sample-site";
}

// The conversion is checked byte for byte against the golden file first, and only then is the same
// output shown, so the expected table lines below rest on known bytes. The first conversion is
// asserted because there would be nothing to show without it.
TEST(Cli, ConvertsTheExampleByteForByteAndShowsIt) {
    TempDir dir;
    const fs::path out = dir / u8"判定.dat";
    const CliRun run = RunCli({"convert", Utf8(Example()), Utf8(out)});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, Utf8(out) + U8(u8": LAYER 12 件、POINT 17 件を書き出しました。\n"));
    EXPECT_THAT(run.err, IsEmpty());
    EXPECT_EQ(ReadBytes(out), ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));

    const CliRun show = RunCli({"show", Utf8(out)});
    ASSERT_EQ(show.exit_code, 0) << show.err;
    EXPECT_THAT(show.out, HasSubstr(U8(u8"タイトル: 表層地盤 液状化判定 東町三丁目 No.2\n")));
    EXPECT_THAT(show.out, HasSubstr("   12  0000019.30\n"));
    // The headings stand over their columns.
    EXPECT_THAT(show.out, HasSubstr(U8(u8"\n  No.  深度        X5(3)       X100(15)    X100(18)    "
                                       u8"X100(19)    X100(22)    X100(35)\n")));
    // A row both tables hold, and one from X5 alone.
    EXPECT_THAT(show.out, HasSubstr("   10  0000007.00  0000007.00  0000000.22  0000000.25  "
                                    "0000000.29  0000000.76  000000.893\n"));
    // Depth 1.00 occurs in X5 alone, so the columns of X100 show a dash, whereas the row at 7.00
    // above has values in all six columns.
    EXPECT_THAT(show.out, HasSubstr("    1  0000001.00  0000004.00  -           -           -  "));
}

// Folder and file names in Japanese, and in characters code page 932 cannot
// hold, reach the program whole and come back whole in what it prints.
TEST(Cli, ConvertsUnderNamesOfAnyScript) {
    // The first name can be written in code page 932 and the second cannot, so a program that
    // passed its arguments through that code page would lose the second.
    for (const char8_t* name : {u8"データ", u8"Ωé😀"}) {
        TempDir dir;
        const fs::path site = dir / name / "site";
        // Only the parent is made here. fs::copy creates the last folder itself and, with its
        // default options, copies the files directly inside the example.
        fs::create_directories(site.parent_path());
        fs::copy(Example(), site);
        const fs::path out = dir / name / (std::u8string(name) + u8" 判定.dat");

        const CliRun run = RunCli({"convert", Utf8(site), Utf8(out)});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.out, Utf8(out) + U8(u8": LAYER 12 件、POINT 17 件を書き出しました。\n"));
        EXPECT_EQ(ReadBytes(out), ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));
        EXPECT_EQ(RunCli({"show", Utf8(out)}).exit_code, 0);
    }
}

// Record r holds r in item 1, the depth r.00 in item 2, 5 in item 3 and 0 in the other eight.
// X5Records(2) therefore has depths 1.00 and 2.00, which rise and cause no depth warning.
std::string X5Records(int count) {
    return SourceRecords(count, 11, [](int r, int i) {
        return i == 1 ? std::to_string(r) : i == 2 ? std::to_string(r) + ".00" : i == 3 ? "5" : "0";
    });
}

// The line names what the file's 50 records left out, section by section.
TEST(Cli, ConvertSaysWhatWasCut) {
    // Four items with the depth in item 2 and a letter in item 3. Depths are the record numbers,
    // so they rise and the output holds no warning besides the notices under test.
    auto layers = [](int count) {
        return SourceRecords(count, 4, [](int r, int i) {
            return i == 2 ? std::to_string(r) : i == 3 ? std::string("a") : std::string("1");
        });
    };
    // Depths between those of X5Records, so that no row is shared.
    auto x100 = [](int count) {
        // Items 2 and 3 both hold the depth, 1.5, 2.5 and so on, and the other 42 items are blank.
        return SourceRecords(count, 44,
                             DepthItems([](int i) { return i == 2 || i == 3; },
                                        [](int r) { return std::to_string(r) + ".5"; }, ""));
    };
    // The three texts are fields of their own because the program joins them in another order than
    // they stand here: counts, then what was cut, then which source files were not there.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char8_t* counts;
        const char8_t* missing;
        const char8_t* cut;
    } cases[] = {
        {"both cut",
         {{"X1.txt", layers(73)}, {"X5.txt", X5Records(40)}, {"X100.txt", x100(80)}},
         u8"LAYER 50 件、POINT 50 件を書き出しました。\n",
         u8"titl01.txt がありません。\n",
         u8"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 件、"
         u8"X5 と X100 を合わせた 120 件のうち先頭 50 件を書き出しました。\n"},
        {"points alone cut",
         {{"X1.txt", layers(3)}, {"X5.txt", X5Records(30)}, {"X100.txt", x100(21)}},
         u8"LAYER 3 件、POINT 50 件を書き出しました。\n",
         u8"titl01.txt がありません。\n",
         u8"ファイルに入るのは各 50 件までのため、X5 と X100 を合わせた 51 件のうち先頭 50 "
         u8"件を書き出しました。\n"},
        {"exactly fifty",
         {{"X1.txt", layers(50)}, {"X5.txt", X5Records(50)}},
         u8"LAYER 50 件、POINT 50 件を書き出しました。\n",
         u8"titl01.txt、X100.txt がありません。\n",
         u8""},
    };
    // The counts show the limit from both sides. X5 and X100 are counted together after merging,
    // so 40 and 80 rows make 120 and 30 and 21 make 51, one too many. Exactly 50 of each must
    // bring no word about cutting, which is why that text is empty in the last case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const auto& [file, bytes] : c.files) WriteBytes(dir / "site" / file, bytes);
        const CliRun run = RunCli({"convert", Utf8(dir / "site"), Utf8(dir / "out.dat")});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        // The whole output is compared, not a part of it, so an extra notice or a changed order
        // fails as well.
        EXPECT_EQ(run.out, Utf8(dir / "out.dat") + ": " + U8(c.counts) + U8(c.cut) +
                               U8(u8"変換元フォルダ「") + Utf8(dir / "site") + U8(u8"」に ") +
                               U8(c.missing));
    }
}

// A folder with none of the source files still gives the bare judgement
// file, and says so; values that lost integer digits are named.
TEST(Cli, ConvertSaysWhatWasMissingAndWhatLostDigits) {
    TempDir dir;
    fs::create_directory(dir / "empty");
    // A folder that holds none of the four source files is a success with zero rows, not an error.
    // It has to exist, though; one that does not is reported as not found and exits 1.
    const CliRun empty = RunCli({"convert", Utf8(dir / "empty"), Utf8(dir / "empty.dat")});
    EXPECT_EQ(empty.exit_code, 0) << empty.err;
    EXPECT_EQ(empty.out,
              Utf8(dir / "empty.dat") +
                  U8(u8": LAYER 0 件、POINT 0 件を書き出しました。\n変換元フォルダ「") +
                  Utf8(dir / "empty") +
                  U8(u8"」に titl01.txt、X1.txt、X5.txt、X100.txt のどれもありません。\n"));
    // 240 bytes are three records of 80 bytes, what remains of the format when there is no layer
    // and no point.
    EXPECT_EQ(ReadBytes(dir / "empty.dat").size(), 240u);

    fs::copy(Example(), dir / "site");
    // Replaces the X1.txt of the copied example with a single record. Its depth has eight integer
    // digits where the field holds seven, so the leading digit is lost; the run still succeeds and
    // says so.
    WriteBytes(dir / "site" / "X1.txt", "1,12345678,a,1\r\n");
    const CliRun lost = RunCli({"convert", Utf8(dir / "site"), Utf8(dir / "out.dat")});
    EXPECT_EQ(lost.exit_code, 0) << lost.err;
    EXPECT_THAT(lost.out,
                HasSubstr(U8(u8"X1.txt の 1 番目のレコード、2 番目の項目の値「12345678」"
                             u8"は整数部が欄に入りきらず、上の桁を書き出していません。\n")));
}

// Another program's file at the destination is refused unless --force; a
// judgement file or an empty file is replaced as always.
TEST(Cli, ConvertReplacesAFileThatIsNoJudgementFileOnlyWhenForced) {
    TempDir dir;
    const std::string sheet = "depth,value\r\n1.5,2\r\n";
    WriteBytes(dir / "sheet.csv", sheet);
    // The refusal leaves with code 1 and not 2, because the arguments themselves are in order.
    // Nothing is printed on the standard output, and the sheet must keep its bytes.
    const CliRun refused = RunCli({"convert", Utf8(Example()), Utf8(dir / "sheet.csv")});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(refused.out, IsEmpty());
    EXPECT_EQ(refused.err, U8(u8"変換先ファイル「") + Utf8(dir / "sheet.csv") +
                               U8(u8"」は液状化判定ﾌｧｲﾙではないので、上書きしません。\n"
                                  u8"それでも上書きするときは --force を付けて実行します。\n"));
    EXPECT_EQ(ReadBytes(dir / "sheet.csv"), sheet);

    const std::string expected = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    // This run also prepares the next step: once it has replaced the sheet, sheet.csv holds a
    // judgement file despite its name. The loop below then converts onto it without --force, which
    // shows that the content decides and not the extension.
    const CliRun forced = RunCli({"convert", "--force", Utf8(Example()), Utf8(dir / "sheet.csv")});
    EXPECT_EQ(forced.exit_code, 0) << forced.err;
    EXPECT_EQ(ReadBytes(dir / "sheet.csv"), expected);

    WriteBytes(dir / "empty.dat", "");
    for (const char* destination : {"sheet.csv", "empty.dat"}) {
        SCOPED_TRACE(destination);
        const CliRun again = RunCli({"convert", Utf8(Example()), Utf8(dir / destination)});
        EXPECT_EQ(again.exit_code, 0) << again.err;
        EXPECT_EQ(ReadBytes(dir / destination), expected);
    }
}

// `message` is everything expected on the standard error, with its line end, so a second message
// would fail the comparison.
struct BadSite {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
};

// Every failure prints its one message, exits 1, creates no destination and
// leaves an existing one as it was.
TEST(Cli, FailedConversionSaysWhyAndLeavesTheDestinationAlone) {
    // One title item more than the 50 allowed, so this is the smallest input that fails.
    std::string many_titles;
    for (int i = 1; i <= 51; ++i) many_titles += "line " + std::to_string(i) + "\r\n";
    // The truncated record has three of its eleven items. 1e400 is above the largest double, about
    // 1.8e308. Rows of X100.txt are made up to 44 items with commas: 1,1,3 and 41 commas, or
    // 1,1,3, then 12 commas that put 1e400 in item 15, then 29 more, as 15 + 29 = 44.
    const BadSite sites[] = {
        {"truncated record",
         {{"X5.txt", X5Records(11) + "12,12.00,5\r\n"}},
         U8(u8"X5.txt の 12 番目のレコードの途中でファイルが終わっています。\n")},
        {"too many title items",
         {{"titl01.txt", many_titles}},
         U8(u8"titl01.txt の項目が 50 個を超えています。\n")},
        {"depth beyond a double",
         {{"X5.txt", X5Records(1) + "2,1e400,5,0,0,0,0,0,0,0,0\r\n"},
          {"X100.txt", "1,1,3" + std::string(41, ',') + "\r\n"}},
         U8(u8"X5.txt の 2 番目のレコード、2 "
            u8"番目の項目の数値「1e400」が扱える範囲を超えています。\n")},
        {"layer depth beyond a double",
         {{"X1.txt", "1,1e400,a,1\r\n"}},
         U8(u8"X1.txt の 1 番目のレコード、2 "
            u8"番目の項目の数値「1e400」が扱える範囲を超えています。\n")},
        {"point value beyond a double",
         {{"X100.txt", "1,1,3" + std::string(12, ',') + "1e400" + std::string(29, ',') + "\r\n"}},
         U8(u8"X100.txt の 1 番目のレコード、15 "
            u8"番目の項目の数値「1e400」が扱える範囲を超えています。\n")},
    };
    for (const BadSite& site : sites) {
        SCOPED_TRACE(site.name);
        TempDir dir;
        for (const auto& [file, bytes] : site.files) WriteBytes(dir / "site" / file, bytes);
        const fs::path out = dir / "out.dat";

        // The first run has no file at its destination and must not create one. The second finds
        // an earlier file there and must leave it, so both ways of failing are seen for the same
        // input.
        const CliRun fresh = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
        EXPECT_EQ(fresh.exit_code, 1);
        EXPECT_EQ(fresh.err, site.message);
        EXPECT_THAT(fresh.out, IsEmpty());
        EXPECT_FALSE(fs::exists(out));

        WriteBytes(out, "earlier judgement");
        const CliRun again = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
        EXPECT_EQ(again.exit_code, 1);
        EXPECT_EQ(ReadBytes(out), "earlier judgement");
        // The two entries are the site folder and out.dat; a temporary file left by either run
        // would make three. A default-constructed directory_iterator is the end of the range.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
            << "no temporary file is left beside the destination";
    }
}

TEST(Cli, MissingFoldersAreReported) {
    TempDir dir;
    fs::create_directory(dir / "site");
    const CliRun no_source = RunCli({"convert", Utf8(dir / "absent"), Utf8(dir / "out.dat")});
    EXPECT_EQ(no_source.exit_code, 1);
    EXPECT_EQ(no_source.err,
              U8(u8"変換元フォルダ「") + Utf8(dir / "absent") + U8(u8"」が見つかりません。\n"));

    // convert does not make the folder of its destination, unlike convert-all, which makes its
    // destination folder with the parents. The last check makes sure that the failed run has not
    // created it on the way.
    const fs::path out = dir / "no-such-folder" / "out.dat";
    const CliRun no_destination_folder = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
    EXPECT_EQ(no_destination_folder.exit_code, 1);
    // Only the start of the message is compared here, up to the words that say the file cannot be
    // written.
    EXPECT_THAT(no_destination_folder.err,
                HasSubstr(U8(u8"変換先ファイル「") + Utf8(out) + U8(u8"」に書き込めません")));
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

struct WrongArguments {
    std::vector<std::string> args;
    const char8_t* reason;  // the first line of the message
};

TEST(Cli, WrongArgumentsSayWhyInJapaneseAndExitTwo) {
    // The names in these rows are invented, and exit code 2 is expected even so: arguments are
    // judged before any file is looked for. The bounds of -j are 1 to 256, so 0 is just outside
    // and x is no number. An option counts as repeated whatever its spelling, as with --jobs=2 and
    // -j4. A control character in an argument is shown in caret form, so ESC [2J reads ^[[2J.
    const WrongArguments wrong[] = {
        {{}, u8"コマンドが指定されていません。"},
        {{"frob"}, u8"不明なコマンドです: frob"},
        {{"--frob"}, u8"不明なオプションです: --frob"},
        {{"convert"}, u8"convert には SOURCE_FOLDER と DESTINATION_FILE が必要です。"},
        {{"convert", "a"}, u8"convert には SOURCE_FOLDER と DESTINATION_FILE が必要です。"},
        {{"convert", "a", "b", "c"}, u8"convert には余分な引数があります: c"},
        {{"convert-all", "a"},
         u8"convert-all には PARENT_FOLDER と DESTINATION_FOLDER が必要です。"},
        {{"convert-all", "-j", "0", "a", "b"},
         u8"-j（--jobs）には 1 から 256 までの整数を指定します。"},
        {{"convert-all", "a", "b", "--jobs", "x"},
         u8"-j（--jobs）には 1 から 256 までの整数を指定します。"},
        {{"show"}, u8"show には JUDGEMENT_FILE が必要です。"},
        {{"show", "a", "b"}, u8"show には余分な引数があります: b"},
        {{"show", "--tsv", "a"},
         u8"不明なオプションです: --tsv（「-」で始まる名前は、その前に -- "
         u8"を置いて指定します。-- の後の引数はすべて名前として読みます）"},
        {{"convert", "S", "-x.dat"},
         u8"不明なオプションです: -x.dat（「-」で始まる名前は、その前に -- "
         u8"を置いて指定します。-- の後の引数はすべて名前として読みます）"},
        {{"convert", "a", "b", "\x1B[2J"}, u8"convert には余分な引数があります: ^[[2J"},
        {{"convert-all", "-j", "2", "-j", "3", "a", "b"},
         u8"-j（--jobs）が繰り返し指定されています。"},
        {{"convert-all", "--jobs=2", "a", "b", "-j4"},
         u8"-j（--jobs）が繰り返し指定されています。"},
        {{"show", "--csv", "-o", "a.csv", "-o", "b.csv", "x"},
         u8"-o（--output）が繰り返し指定されています。"},
        {{"show", "-o", "x.csv", "a"}, u8"-o（--output）は --csv か --html と一緒に指定します。"},
        {{"show", "--csv", "a", "-o"}, u8"-o（--output）には書き出すファイルを指定します。"},
        {{"show", "--html", "a", "-o"}, u8"-o（--output）には書き出すファイルを指定します。"},
        {{"show", "--csv", "--html", "a"}, u8"--csv と --html は一緒に指定できません。"},
        // Help and version take nothing else; an empty name names nothing.
        {{"--version", "extra"}, u8"不明なコマンドです: extra"},
        {{"--version", "show", "a"}, u8"--version には余分な引数があります: show"},
        {{"--help", "extra"}, u8"不明なコマンドです: extra"},
        {{"convert", "a", "b", "c", "--help"}, u8"convert には余分な引数があります: c"},
        {{"convert", "a", ""}, u8"DESTINATION_FILE に空の名前が指定されています。"},
        {{"convert", "", "b"}, u8"SOURCE_FOLDER に空の名前が指定されています。"},
        {{"convert-all", "a", ""}, u8"DESTINATION_FOLDER に空の名前が指定されています。"},
        {{"show", ""}, u8"JUDGEMENT_FILE に空の名前が指定されています。"},
        {{"show", "--csv", "-o", "", "a"}, u8"-o（--output）に空の名前が指定されています。"},
    };
    for (const WrongArguments& wrong_args : wrong) {
        SCOPED_TRACE(testing::PrintToString(wrong_args.args));
        const CliRun run = RunCli(wrong_args.args);
        EXPECT_EQ(run.exit_code, 2);
        // The reason is the first line alone; the usage follows after an empty line and is checked
        // separately, so that a change to the usage text does not touch all these rows.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), U8(wrong_args.reason));
        EXPECT_THAT(run.err, HasSubstr(U8(u8"\n\n使い方:\n  kalvor-judge-cli ")));
        EXPECT_THAT(run.out, IsEmpty());
    }
}

// After "--" every argument is a name, whatever it begins with.
TEST(Cli, NamesBeginningWithADashFollowADoubleDash) {
    TempDir dir;
    // Declared after `dir` and so destroyed before it. The test moves the process into that
    // folder, and on some systems a folder cannot be deleted while it is the working directory.
    WorkingDirectoryKeeper keeper;
    fs::current_path(dir.path());
    fs::copy(Example(), dir / "-site");
    fs::copy(Example(), dir / "site");
    // Once the double dash stands before both names and once between them; in the second form the
    // arguments before it are still read in the usual way.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"convert", "--", "-site", "-x.dat"},
          std::vector<std::string>{"convert", "site", "--", "-x.dat"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        // Both command lines write the same destination. Without this, the second check could pass
        // on the file left by the first run.
        fs::remove(dir / "-x.dat");
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(ReadBytes(dir / "-x.dat"),
                  ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));
    }
    // The parent folder is the working directory, which by now also holds -x.dat. That is a file,
    // not a folder, so the batch converts only the two site folders, into a new folder whose own
    // name begins with a dash.
    const CliRun batch = RunCli({"convert-all", "-j", "1", "--", ".", "-out"});
    EXPECT_EQ(batch.exit_code, 0) << batch.err;
    EXPECT_TRUE(fs::exists(dir / "-out" / "-site.dat"));
    EXPECT_TRUE(fs::exists(dir / "-out" / "site.dat"));
}

// A source that is no folder is named for what it is, for both commands.
TEST(Cli, ASourceThatCannotBeAFolderIsToldForWhatItIs) {
    TempDir dir;
    WriteBytes(dir / "file", "not a folder");
    // 300 characters are more than the 255 that common file systems allow for one name, so looking
    // the path up fails in a way of its own and not as a plain absence.
    const fs::path too_long = dir / std::string(300, 'a');
    // The third source lies below a file. No folder can be there, and the program is expected to
    // say that it was not found, the same words as for an absent path.
    const struct {
        fs::path source;
        std::string message;
    } cases[] = {
        {dir / "file",
         U8(u8"変換元「") + Utf8(dir / "file") + U8(u8"」はフォルダではありません。\n")},
        {too_long, U8(u8"変換元フォルダのパス「") + Utf8(too_long) + U8(u8"」が長すぎます。\n")},
        {dir / "file" / "site",
         U8(u8"変換元フォルダ「") + Utf8(dir / "file" / "site") + U8(u8"」が見つかりません。\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Both commands have to give the same message for the same source, so they share one
        // table. The destination is checked as well: neither of them may create it once the source
        // has been turned down.
        for (const char* command : {"convert", "convert-all"}) {
            const CliRun run = RunCli({command, Utf8(c.source), Utf8(dir / "out")});
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.err, c.message);
            EXPECT_FALSE(fs::exists(dir / "out"));
        }
    }
}

TEST(Cli, HelpOfTheProgramAndOfEachCommandIsInJapanese) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_THAT(help.err, IsEmpty());
    // The line end and six spaces after the synopsis belong to what is compared: the description
    // of a command starts on an indented line of its own.
    EXPECT_THAT(help.out, HasSubstr("convert SOURCE_FOLDER DESTINATION_FILE\n      "));
    EXPECT_THAT(help.out, HasSubstr("convert-all [-j N] PARENT_FOLDER DESTINATION_FOLDER\n      "));
    EXPECT_THAT(
        help.out,
        HasSubstr("show [--csv [-o OUT.csv] | --html [-o OUT.html]] JUDGEMENT_FILE\n      "));
    EXPECT_THAT(help.out, HasSubstr(U8(u8"終了コード: 0 成功")));

    for (const char* command : {"convert", "convert-all", "show"}) {
        SCOPED_TRACE(command);
        for (const char* flag : {"--help", "-h"}) {
            const CliRun run = RunCli({command, flag});
            EXPECT_EQ(run.exit_code, 0);
            // rfind with position 0 can match only at the very start, so this asks whether the
            // help begins with the usage line of the command in question.
            EXPECT_EQ(run.out.rfind(U8(u8"使い方:\n  kalvor-judge-cli ") + command + " ", 0), 0u)
                << run.out;
            EXPECT_THAT(run.out, HasSubstr(U8(u8"終了コード:")));
            EXPECT_THAT(run.out, testing::Not(HasSubstr("Usage")));
        }
    }
}

// As Windows' own console programs: /? asks for the help, --version for the
// release; --utf8 (which every run here is given) may also follow a command.
TEST(Cli, AnswersSlashQuestionMarkAndVersion) {
    // The empty command stands for the program itself, so /? is tried alone as well as after each
    // of the three commands.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{}, {"convert"}, {"convert-all"}, {"show"}}) {
        SCOPED_TRACE(testing::PrintToString(command));
        std::vector<std::string> question = command, help = command;
        question.push_back("/?");
        help.push_back("--help");
        const CliRun run = RunCli(question);
        EXPECT_EQ(run.exit_code, 0);
        // Compared with what --help prints for the same command instead of a fixed text, so the
        // two stay tied together when the help is reworded.
        EXPECT_EQ(run.out, RunCli(help).out);
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, std::string("kalvor-judge-cli ") + kVersion + "\n");

    TempDir dir;
    // The option stands after the command here, in addition to the one that the comment above says
    // each run gets. Giving it twice must not count as a repetition, as it does with -j and -o.
    const CliRun convert = RunCli({"convert", "--utf8", Utf8(Example()), Utf8(dir / "a.dat")});
    EXPECT_EQ(convert.exit_code, 0) << convert.err;
}

TEST(Cli, ShowRejectsAMalformedFile) {
    TempDir dir;
    const std::string good = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    // Records are 80 bytes long. Dropping one byte leaves a size that is no multiple of 80.
    // Dropping 80 keeps the size whole but contradicts the number of points stored in the file.
    // The changed tag has the same five letters, so nothing after it moves.
    const std::string malformed[] = {
        good.substr(0, good.size() - 1),   // not whole records
        good.substr(0, good.size() - 80),  // one point record fewer than counted
        "TITEL" + good.substr(5),          // tag out of place
    };
    for (const std::string& bytes : malformed) {
        WriteBytes(dir / "bad.dat", bytes);
        const CliRun run = RunCli({"show", Utf8(dir / "bad.dat")});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_THAT(run.err, HasSubstr(Utf8(dir / "bad.dat") + ": "));
        EXPECT_THAT(run.out, IsEmpty());
    }
    const CliRun absent = RunCli({"show", Utf8(dir / "absent.dat")});
    EXPECT_EQ(absent.exit_code, 1);
    EXPECT_EQ(absent.err, U8(u8"液状化判定ﾌｧｲﾙ「") + Utf8(dir / "absent.dat") +
                              U8(u8"」を読み込めません（ファイルまたはフォルダがありません）。\n"));
    // A folder given in place of the file gets a message of its own, not the one about a file that
    // cannot be read.
    const CliRun folder = RunCli({"show", Utf8(dir.path())});
    EXPECT_EQ(folder.exit_code, 1);
    EXPECT_EQ(folder.err, U8(u8"「") + Utf8(dir.path()) +
                              U8(u8"」はフォルダです。液状化判定ﾌｧｲﾙを指定してください。\n"));
}

// The bundled example as a spreadsheet opens it: compared byte for byte with
// the golden file, on the standard output and through -o.
TEST(Cli, ShowsTheExampleAsCsv) {
    TempDir dir;
    const fs::path judgement = SourceDir() / "examples/sample-site.expected.dat";
    const std::string golden = ReadBytes(SourceDir() / "examples/sample-site.expected.csv");
    // Guards the comparisons below: with an empty golden file, a program that printed nothing
    // would pass them.
    ASSERT_FALSE(golden.empty());

    const CliRun printed = RunCli({"show", "--csv", Utf8(judgement)});
    ASSERT_EQ(printed.exit_code, 0) << printed.err;
    EXPECT_EQ(printed.out, golden);

    // An earlier export of its own is replaced.
    const fs::path csv = dir / u8"判定.csv";
    // The byte order mark and the word TITLE at the start are enough for the file to count as an
    // earlier export, so -o replaces it without --force.
    WriteBytes(csv, "\xEF\xBB\xBFTITLE,an earlier export\r\n");
    const CliRun written = RunCli({"show", "--csv", "-o", Utf8(csv), Utf8(judgement)});
    ASSERT_EQ(written.exit_code, 0) << written.err;
    EXPECT_THAT(written.out, IsEmpty());
    EXPECT_EQ(ReadBytes(csv), golden);
}

// A field written into a judgement file's record at `column` (1-based).
void Patch(std::string& file, std::size_t record, std::size_t column, std::string_view text) {
    // `record` counts from 0 while `column` counts from 1, so Patch(file, 2, 11, ...) starts at 2
    // * 80 + 11 - 1 = 170. As many bytes are replaced as `text` has, so the file keeps its size;
    // the caller has to pad the text to the width of the field, or the rest of the old value
    // stays.
    file.replace(record * 80 + column - 1, text.size(), text);
}

TEST(Cli, CsvQuotesTextAndKeepsNumbersNumbers) {
    TempDir dir;
    std::string file = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    // Seven characters and 33 spaces fill the 40 bytes of the title field, so nothing of the
    // example's title is left behind them.
    Patch(file, 0, 11, std::string("a,\"b\" c") + std::string(33, ' '));
    Patch(file, 2, 11, "-000001.25");  // the first layer depth
    WriteBytes(dir / "odd.dat", file);

    const CliRun run = RunCli({"show", "--csv", Utf8(dir / "odd.dat")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The title holds a comma and quotes, so it is put in quotes and its own quotes are doubled.
    // The spaces that pad the field are gone.
    const std::string title = "\xEF\xBB\xBFTITLE,\"a,\"\"b\"\" c\"\r\n\r\n";
    EXPECT_EQ(run.out.substr(0, title.size()), title);
    EXPECT_THAT(run.out, HasSubstr(U8(u8"\r\nLAYER,深度\r\n1,-1.25\r\n")));
    // X5 alone: the five X100 columns stay empty.
    EXPECT_THAT(run.out, HasSubstr("\r\n1,1.00,4.00,,,,,\r\n"));
    // No cell may begin with the zeros that fill up a number field: 0000001.00 becomes 1.00, and
    // -000001.25 becomes -1.25.
    EXPECT_THAT(run.out, testing::Not(HasSubstr(",00")));
}

// A judgement file whose title field holds `title` (code page 932 bytes).
std::string WithTitle(std::string title) {
    std::string file = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    // Pads a short title with spaces and cuts a long one, so the patch covers exactly the 40 bytes
    // of the field and does not reach what follows. The cut goes by bytes and could split a
    // double-byte character.
    title.resize(40, ' ');
    Patch(file, 0, 11, title);
    return file;
}

// The title's control characters are shown, never obeyed by the terminal.
TEST(Cli, ShowPrintsATitlesControlCharactersVisibly) {
    // A control character appears as a caret and a letter, so ESC is ^[ and BEL is ^G. The zero
    // byte needs the length 3 given, as the string would otherwise end at it. The spaces after
    // \x7F and \x80 end those escapes; the e of "end" would otherwise be read as another
    // hexadecimal digit.
    const struct {
        std::string title;
        std::string shown;
    } cases[] = {
        {"\x1B[2J\x1B]0;owned\x07 site", "^[[2J^[]0;owned^G site"},
        {std::string("a\0b", 3), "a^@b"},
        {"line\r\nnext\tcol", "line^M^Jnext^Icol"},
        {"del\x7F end", "del^? end"},
        {"c1\x80 end", U8(u8"c1\uFFFD end")},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        WriteBytes(dir / "title.dat", WithTitle(c.title));
        const CliRun run = RunCli({"show", Utf8(dir / "title.dat")});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        // Takes the output up to the first empty line, which is the title line alone. A line end
        // within the title would show up here, since it must have become ^M^J.
        EXPECT_EQ(run.out.substr(0, run.out.find("\n\n")), U8(u8"タイトル: ") + c.shown);
    }
}

// CSV as a spreadsheet reads it: records of cells, RFC 4180 quoting, CRLF.
std::vector<std::vector<std::string>> SpreadsheetRows(std::string_view csv) {
    // The byte order mark is not part of the first cell. Left in place, it would make the cell
    // differ from TITLE.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    // Starts with one row holding one empty cell, so that back() is valid from the first character
    // on. For the same reason a line end at the close of the text leaves a last row with a single
    // empty cell.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // Fetched again for each character, because adding a cell or a row may move the strings
        // and leave an older reference dangling.
        std::string& cell = rows.back().back();
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
                // Within quotes, two quotes stand for one, and the second is skipped. A single one
                // closes the quoted part. So "a,""b""" is read as the one cell a,"b".
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            // Only CR and LF together end a row, and only outside quotes. A CR by itself falls
            // through to the last branch and stays in the cell, which the title that begins with
            // CR depends on.
            rows.emplace_back(1);
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

enum class CellKind { Text, Number, Formula };

// What a spreadsheet makes of a cell it opens: a leading apostrophe keeps
// the rest as text; a number is a number; one of these first characters, in
// ASCII or full width, starts a formula.
CellKind KindOf(const std::string& cell) {
    // The apostrophe is tested before all else: '=1+2 is text however much the rest looks like a
    // formula.
    if (cell.empty() || cell.front() == '\'') return CellKind::Text;
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    // strtod must have used up the whole cell. This comes before the test for signs, so -1.25 is a
    // number, while -2+3 stops after -2 and goes on to be a formula.
    if (end == cell.c_str() + cell.size()) return CellKind::Number;
    for (const std::string& start :
         {std::string("="), std::string("+"), std::string("-"), std::string("@"), std::string("\t"),
          std::string("\r"), U8(u8"＝"), U8(u8"＋"), U8(u8"－"), U8(u8"＠")}) {
        if (cell.rfind(start, 0) == 0) return CellKind::Formula;
    }
    return CellKind::Text;
}

// A title that a spreadsheet would run opens as the text it is, shown after
// an apostrophe; the numbers stay numbers.
TEST(Cli, CsvOfAHostileTitleOpensAsTextInASpreadsheet) {
    // The title beginning with bytes 81 81, a full-width equals sign, is written as two literals,
    // because the 1 after it would otherwise be taken into the hexadecimal escape. The title
    // beginning with ESC needs no apostrophe: once shown as ^[ it starts with a caret. An equals
    // sign further inside a title is left alone.
    const struct {
        std::string title;  // code page 932
        std::string cell;   // UTF-8, as the spreadsheet shows it
    } cases[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1+2", "'\t=1+2"},
        {"\r=1+2", "'\r=1+2"},
        {"\x81\x81"
         "1+2",
         U8(u8"'＝1+2")},
        {"\x1B[31m=1", "^[[31m=1"},
        {"site =1+2, \"No.3\"", "site =1+2, \"No.3\""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        WriteBytes(dir / "title.dat", WithTitle(c.title));
        const CliRun run = RunCli({"show", "--csv", Utf8(dir / "title.dat")});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto rows = SpreadsheetRows(run.out);
        // The fixed positions used below need these rows: the title, an empty line, the LAYER
        // heading, then the first layer in row 3. Asserted, since reading past the end would be
        // undefined.
        ASSERT_GE(rows.size(), 5u);
        ASSERT_EQ(rows[0].size(), 2u);
        EXPECT_EQ(rows[0][0], "TITLE");
        EXPECT_EQ(rows[0][1], c.cell);
        EXPECT_EQ(KindOf(rows[0][1]), CellKind::Text);
        // Checked beside each title to show that the apostrophe goes to the title alone and the
        // depths remain numbers.
        EXPECT_EQ(rows[3], (std::vector<std::string>{"1", "1.20"}));  // the first layer
        EXPECT_EQ(KindOf(rows[3][1]), CellKind::Number);
    }
}

// A number field holding anything no writer makes is a fault naming its
// record and column, on the table and in the CSV; negative and exponent
// forms other writers make still show, and a negative one stays a number.
TEST(Cli, ShowChecksNumberFields) {
    TempDir dir;
    std::string file = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    // Ten characters, the full width of the field. The equals sign is at column 11 of the third
    // record, which is offset 2 * 80 + 10 = 170, the very figures that the message has to give.
    Patch(file, 2, 11, "=1+2      ");  // the first layer depth
    WriteBytes(dir / "formula.dat", file);
    // Table and CSV must fail with the same message and print nothing on the standard output, so
    // the fields have to be checked before the first row goes out.
    for (const bool csv : {false, true}) {
        const CliRun run = csv ? RunCli({"show", "--csv", Utf8(dir / "formula.dat")})
                               : RunCli({"show", Utf8(dir / "formula.dat")});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, Utf8(dir / "formula.dat") +
                               U8(u8": 11〜20 桁目の数値の欄の 11 桁目に、数値には使われない 0x3D "
                                  u8"があります（3 番目のレコード、オフセット 170）。\n"));
        EXPECT_THAT(run.out, IsEmpty());
    }

    // Read afresh, so that the faulty field set above is gone and these two forms are the only
    // difference from the example.
    file = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    Patch(file, 2, 11, "00000-1.50");
    Patch(file, 3, 11, "001E+15.00");
    WriteBytes(dir / "other.dat", file);
    const CliRun table = RunCli({"show", Utf8(dir / "other.dat")});
    ASSERT_EQ(table.exit_code, 0) << table.err;
    EXPECT_THAT(table.out, HasSubstr("    1  00000-1.50\n    2  001E+15.00\n"));
    const CliRun csv = RunCli({"show", "--csv", Utf8(dir / "other.dat")});
    ASSERT_EQ(csv.exit_code, 0) << csv.err;
    // Both forms come through as they stand in the file, with their leading zeros, unlike
    // -000001.25 in an earlier test, which is shortened to -1.25.
    EXPECT_THAT(csv.out, HasSubstr("\r\n1,00000-1.50\r\n2,001E+15.00\r\n"));
}

TEST(Cli, CsvOfAMalformedFileOrToAnUnwritablePlaceFails) {
    TempDir dir;
    WriteBytes(dir / "bad.dat", "TITLE");
    // The input is five bytes long, not even one record. The message names the input and not the
    // output, and no CSV may appear.
    const CliRun malformed =
        RunCli({"show", "--csv", "-o", Utf8(dir / "out.csv"), Utf8(dir / "bad.dat")});
    EXPECT_EQ(malformed.exit_code, 1);
    EXPECT_THAT(malformed.err, HasSubstr(Utf8(dir / "bad.dat") + ": "));
    EXPECT_FALSE(fs::exists(dir / "out.csv"));

    const fs::path nowhere = dir / "no-such-folder" / "out.csv";
    const CliRun unwritable = RunCli({"show", "--csv", "-o", Utf8(nowhere),
                                      Utf8(SourceDir() / "examples/sample-site.expected.dat")});
    EXPECT_EQ(unwritable.exit_code, 1);
    EXPECT_THAT(unwritable.err, HasSubstr(U8(u8"「") + Utf8(nowhere) + U8(u8"」に書き込めません")));
}

// -o never writes onto the file it shows, however it is reached, and
// replaces only an empty file or one show wrote; anything else is somebody's
// data, replaced only with --force.
TEST(Cli, ShowWritesOnlyOntoEmptyFilesAndItsOwn) {
    const std::string judgement = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    const std::string own_csv = "\xEF\xBB\xBFTITLE,an earlier export\r\n";
    // The generator line is what sets this page apart from `other_page` below; both begin with the
    // same document type.
    const std::string own_page =
        "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"generator\" content=\"kalvor-judge\">\n</head>\n<body>earlier</body>\n";
    const std::string other_page = "<!DOCTYPE html>\n<html><head></head><body>notes</body>\n";
    // --force lifts the second outcome but not the third: a file that is itself the one shown must
    // not be written even then.
    enum class Outcome { Written, Refused, RefusedEvenForced };
    struct Case {
        const char* name;
        // The words "shown", "link" and "hard link" are not contents either. They select how the
        // output path is set up in the loop below, so none of them can be used as the text of an
        // earlier file.
        std::string existing;  // what stands at the output before; "-": nothing
        Outcome outcome;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing there", "-", Outcome::Written, ""},
        {"an empty file", "", Outcome::Written, ""},
        {"a CSV of its own", own_csv, Outcome::Written, ""},
        {"a page of its own", own_page, Outcome::Written, ""},
        {"a source file", "1,1.50,2,3\r\n", Outcome::Refused, "show が書き出した"},
        {"notes", "notes of the site", Outcome::Refused, "show が書き出した"},
        {"another judgement file", judgement, Outcome::Refused, "show が書き出した"},
        {"a page of another program", other_page, Outcome::Refused, "show が書き出した"},
        {"the file shown", "shown", Outcome::RefusedEvenForced, "そのもの"},
#ifndef _WIN32
        {"a link to the file shown", "link", Outcome::RefusedEvenForced, "そのもの"},
#endif
        {"another name of the file shown", "hard link", Outcome::RefusedEvenForced, "そのもの"},
    };
    // Both forms go through the same cases, so a CSV of its own is also replaced by a page, and a
    // page by a CSV.
    for (const char* form : {"--csv", "--html"}) {
        for (const Case& c : cases) {
            for (const bool force : {false, true}) {
                SCOPED_TRACE(std::string(form) + ", " + c.name + (force ? ", --force" : ""));
                TempDir dir;
                const fs::path shown = dir / "shown.dat";
                WriteBytes(shown, judgement);
                fs::path output = dir / "out";
                if (c.existing == "shown") {
                    output = shown;
                } else if (c.existing == "link") {
                    // The target is a relative name, which is resolved from the folder of the
                    // link, so it reaches shown.dat beside it.
                    fs::create_symlink("shown.dat", output);
                } else if (c.existing == "hard link") {
                    fs::create_hard_link(shown, output);
                } else if (c.existing != "-") {
                    WriteBytes(output, c.existing);
                }
                // For the paths that lead to the shown file this is the judgement file itself;
                // where nothing stands yet it is empty and goes unused, as that case is written.
                const std::string before = fs::exists(output) ? ReadBytes(output) : "";
                std::vector<std::string> args{"show", form, "-o", Utf8(output), Utf8(shown)};
                // Inserted right after the word show, since the option has to follow its command
                // and come before the names.
                if (force) args.insert(args.begin() + 1, "--force");
                const CliRun run = RunCli(args);
                const bool written =
                    c.outcome == Outcome::Written || (force && c.outcome == Outcome::Refused);
                // Checked for all outcomes, since losing the file that is shown is the one result
                // that no option may bring about.
                EXPECT_EQ(ReadBytes(shown), judgement);
                if (written) {
                    EXPECT_EQ(run.exit_code, 0) << run.err;
                    // What -o wrote must equal what the same command prints without it, so the
                    // file needs no expectation of its own.
                    EXPECT_EQ(ReadBytes(output), RunCli({"show", form, Utf8(shown)}).out);
                } else {
                    EXPECT_EQ(run.exit_code, 1);
                    EXPECT_THAT(run.err, HasSubstr(U8(u8"出力先「") + Utf8(output)));
                    EXPECT_THAT(run.err, HasSubstr(c.reason));
                    EXPECT_EQ(ReadBytes(output), before);
                }
            }
        }
    }
}

#ifndef _WIN32
// Names given on the command line may hold anything: every line that prints
// one shows its control characters and stays one line.
TEST(Cli, EveryNamePrintedIsShownNeverObeyed) {
    TempDir dir;
    // The name would set a terminal's title and then start a line of its own that looks like
    // another message. In `shown` the escape, the bell and the line end have become ^[, ^G and ^J.
    const std::string hostile = "a\x1B]0;owned\x07\nforged: line";
    const std::string shown = "a^[]0;owned^G^Jforged: line";
    fs::create_directory(dir / hostile);
    fs::copy(Example(), dir / hostile / "site");
    WriteBytes(dir / hostile / "notes.txt", "notes");
    const fs::path judgement = dir / hostile / "j.dat";
    WriteBytes(judgement, ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));
    // These cover a successful conversion, a source and an input that do not exist, refusals to
    // overwrite, a destination that cannot be written and the batch command, as each prints the
    // name from a different message.
    const std::vector<std::vector<std::string>> runs = {
        {"convert", Utf8(dir / hostile / "site"), Utf8(dir / hostile / "new.dat")},
        {"convert", Utf8(dir / hostile / "missing"), Utf8(dir / "x.dat")},
        {"convert", Utf8(Example()), Utf8(dir / hostile / "notes.txt")},
        {"show", Utf8(dir / hostile / "missing.dat")},
        {"show", "--csv", "-o", Utf8(dir / hostile / "notes.txt"), Utf8(judgement)},
        {"show", "--csv", "-o", Utf8(dir / hostile / "no" / "out.csv"), Utf8(judgement)},
        {"convert-all", Utf8(dir / hostile), Utf8(dir / hostile)},
    };
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = RunCli(args);
        // Joined because some of these runs report on the standard output and others on the
        // standard error, and the rule holds for both.
        const std::string printed = run.out + run.err;
        EXPECT_THAT(printed, HasSubstr(shown));
        EXPECT_EQ(printed.find_first_of("\x1B\x07"), std::string::npos) << printed;
        // The text "forged" itself is expected in the output; only a real line end before it would
        // make it look like a message of its own.
        EXPECT_EQ(printed.find("\nforged"), std::string::npos) << printed;
    }
}
#endif

// The report's tables hold the numbers the CSV holds, row for row: each CSV
// row of the example becomes a table row of the same cells.
TEST(Cli, ShowsTheExampleAsAReportWithTheCsvsNumbers) {
    TempDir dir;
    const fs::path judgement = SourceDir() / "examples/sample-site.expected.dat";
    const CliRun printed = RunCli({"show", "--html", Utf8(judgement)});
    ASSERT_EQ(printed.exit_code, 0) << printed.err;
    EXPECT_THAT(printed.err, IsEmpty());
    EXPECT_EQ(printed.out.rfind("<!DOCTYPE html>\n<html lang=\"ja\">", 0), 0u);
    EXPECT_THAT(printed.out, HasSubstr(U8(u8"<h1>表層地盤 液状化判定 東町三丁目 No.2</h1>")));
    EXPECT_EQ(std::count(printed.out.begin(), printed.out.end(), '\r'), 0);

    const std::string csv = ReadBytes(SourceDir() / "examples/sample-site.expected.csv");
    int rows = 0;
    // Starts at the first line end, which passes over the title line, and goes from one line end
    // to the next. The search stops when no further one follows.
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos;
         at = csv.find("\r\n", at + 2)) {
        const std::size_t end = csv.find("\r\n", at + 2);
        if (end == std::string::npos) break;
        const std::string line = csv.substr(at + 2, end - at - 2);
        // Keeps only the rows that begin with a number from 1 up, which leaves out the headings
        // and the empty lines between the tables.
        if (line.empty() || line[0] < '1' || line[0] > '9') continue;
        std::string row = "<tr><th>" + line.substr(0, line.find(',')) + "</th>";
        std::size_t from = line.find(',') + 1;
        // The loop has no condition of its own and ends at the break once no comma is left. In
        // that last round `comma` is npos, and substr cuts the oversized length down to the rest
        // of the line. A row ending in a comma thus still yields its last, empty cell.
        for (std::size_t comma = line.find(',', from);; comma = line.find(',', from)) {
            const std::string cell = line.substr(from, comma - from);
            row += cell.empty() ? "<td class=\"blank\"></td>" : "<td>" + cell + "</td>";
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        EXPECT_THAT(printed.out, HasSubstr(row + "</tr>\n"));
        ++rows;
    }
    // The 12 layers and 17 points of the example. Without this count, a CSV in which no row was
    // recognized would pass the loop unseen.
    EXPECT_EQ(rows, 12 + 17);

    // An earlier report of its own is replaced.
    const fs::path report = dir / u8"判定.html";
    // Everything before the end of the head is kept, including what marks the page as the
    // program's own, and only the body is replaced.
    WriteBytes(report, printed.out.substr(0, printed.out.find("</head>")) + "</head>earlier");
    const CliRun written = RunCli({"show", "--html", "-o", Utf8(report), Utf8(judgement)});
    ASSERT_EQ(written.exit_code, 0) << written.err;
    EXPECT_THAT(written.out, IsEmpty());
    EXPECT_EQ(ReadBytes(report), printed.out);
}

TEST(Cli, ReportOfAMalformedFileFailsAsShowDoesAndWritesNothing) {
    TempDir dir;
    const std::string good = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    WriteBytes(dir / "bad.dat", good.substr(0, good.size() - 80));
    const CliRun shown = RunCli({"show", Utf8(dir / "bad.dat")});
    const CliRun report =
        RunCli({"show", "--html", "-o", Utf8(dir / "out.html"), Utf8(dir / "bad.dat")});
    EXPECT_EQ(report.exit_code, 1);
    // The expected text comes from a plain show of the same file, so the test holds whatever the
    // wording is, provided that both forms report the fault alike.
    EXPECT_EQ(report.err, shown.err);
    EXPECT_THAT(report.out, IsEmpty());
    EXPECT_FALSE(fs::exists(dir / "out.html"));

    const fs::path nowhere = dir / "no-such-folder" / "out.html";
    const CliRun unwritable = RunCli({"show", "--html", "-o", Utf8(nowhere),
                                      Utf8(SourceDir() / "examples/sample-site.expected.dat")});
    EXPECT_EQ(unwritable.exit_code, 1);
    EXPECT_THAT(unwritable.err, HasSubstr(U8(u8"「") + Utf8(nowhere) + U8(u8"」に書き込めません")));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// A tree of site folders as a site office keeps them.
struct SiteTree {
    // Declared before `parent`, whose initial value is built from it; members are initialized in
    // the order of their declaration.
    TempDir dir;
    fs::path parent = dir / u8"現場";

    // Adds a folder that converts without trouble, a copy of the example. `name` should be new in
    // the tree, as copying onto files that exist is an error with the default options.
    void Good(const char8_t* name) const {
        fs::create_directories(parent);
        fs::copy(Example(), parent / name);
    }
    // Adds a folder with just the given files. The folder is created first, so it is there even
    // when the list is empty.
    void Files(const char8_t* name,
               const std::vector<std::pair<std::string, std::string>>& files) const {
        fs::create_directories(parent / name);
        for (const auto& [file, bytes] : files) WriteBytes(parent / name / file, bytes);
    }
};

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // The order in which a directory is read is not specified, so the names are sorted before they
    // are compared with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// Every folder gets its line in the order of the names, whatever the order
// the conversions end in; a failure does not stop the others.
TEST(Cli, ConvertAllConvertsEveryFolderAndGoesOnAfterAFailure) {
    SiteTree tree;
    // Eleven whole records and a twelfth with three of its eleven items: this folder fails, while
    // its neighbours in the tree must still be dealt with.
    tree.Files(u8"bad", {{"X5.txt", X5Records(11) + "12,12.00,5\r\n"}});
    tree.Files(u8"empty", {{"notes.txt", "no source here"}});
    tree.Good(u8"good");
    tree.Good(u8"現場1");
    WriteBytes(tree.parent / "loose.txt", "a file beside the folders");
    const fs::path out = tree.dir / "out" / "dat";  // made, parents too

    // One job and then four, into the same folder. The output must be identical, and the second
    // run replaces the files of the first without --force, since they are judgement files.
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        const CliRun run = RunCli({"convert-all", "-j", jobs, Utf8(tree.parent), Utf8(out)});
        EXPECT_EQ(run.exit_code, 1);
        const std::string counts = U8(u8": LAYER 12 件、POINT 17 件を書き出しました。\n");
        // Skipped and converted folders are told on the standard output and the failed one on the
        // standard error. The loose file gets no line and is not counted in the totals.
        EXPECT_EQ(run.out, U8(u8"empty: 変換元ファイルがないため飛ばしました。\n") +
                               "good: " + Utf8(out / "good.dat") + counts + U8(u8"現場1: ") +
                               Utf8(out / u8"現場1.dat") + counts +
                               U8(u8"変換 2 件、失敗 1 件、スキップ 1 "
                                  u8"件（変換元ファイルのないフォルダ）。\n"));
        EXPECT_EQ(run.err,
                  U8(u8"bad: X5.txt の 12 番目のレコードの途中でファイルが終わっています。\n"));
        EXPECT_EQ(Entries(out), (std::vector<fs::path>{"good.dat", u8"現場1.dat"}));
        const std::string expected = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
        EXPECT_EQ(ReadBytes(out / "good.dat"), expected);
        EXPECT_EQ(ReadBytes(out / u8"現場1.dat"), expected);
    }
}

// A site that left out one thing of each kind: 73 layers, the first too
// deep for its field (and so deeper than the second), no X100.txt, a title
// longer than its 40 bytes.
std::vector<std::pair<std::string, std::string>> SiteLeavingOutFourThings() {
    // The title takes 48 bytes in code page 932. The first 40 end after the third character of its
    // last word, so the cut falls between two characters.
    return {{"titl01.txt", Sjis(u"現場 No.7 大規模造成地 液状化判定 第二次調査\r\n")},
            {"X1.txt", SourceRecords(73, 4,
                                     [](int record, int item) {
                                         // Item 2 is the depth: 12345678 in record 1, then 2, 3
                                         // and so on. Record 2 is therefore the only one shallower
                                         // than the record before it.
                                         if (item != 2) return std::string("0");
                                         return record == 1 ? std::string("12345678")
                                                            : std::to_string(record);
                                     })},
            {"X5.txt", X5Records(1)}};
}

// convert says the whole notice, wrong values first; convert-all says the
// same in few words on each folder's one line.
TEST(Cli, ConvertAndConvertAllTellTheNoticeInOrder) {
    SiteTree tree;
    tree.Good(u8"a");
    tree.Files(u8"No.7", SiteLeavingOutFourThings());
    const fs::path site = tree.parent / "No.7";
    const fs::path out = tree.dir / "out";

    const CliRun one = RunCli({"convert", Utf8(site), Utf8(tree.dir / "one.dat")});
    ASSERT_EQ(one.exit_code, 0) << one.err;
    // First the depth that looks wrong, then the lost digits, then what was left out: records,
    // title and source file. The exit code is 0 in spite of all this; only --strict turns the
    // first two into a failure.
    EXPECT_EQ(one.out,
              Utf8(tree.dir / "one.dat") +
                  U8(u8": LAYER 50 件、POINT 1 件を書き出しました。\n"
                     u8"X1.txt の 2 番目のレコードの深度「2」は、1 番目のレコードの"
                     u8"「12345678」より浅くなっています。\n"
                     u8"Kalvor V4 のデータを確認してください。\n"
                     u8"X1.txt の 1 番目のレコード、2 番目の項目の値「12345678」は整数部が欄に"
                     u8"入りきらず、上の桁を書き出していません。\n"
                     u8"ファイルに入るのは各 50 件までのため、X1.txt の 73 件のうち先頭 50 "
                     u8"件を書き出しました。\n"
                     u8"タイトルの欄に入るのは 40 バイトまでのため、先頭の「現場 No.7 "
                     u8"大規模造成地 液状化判定 第二次」だけを書き出しました。\n"
                     u8"変換元フォルダ「") +
                  Utf8(site) + U8(u8"」に X100.txt がありません。\n"));

    const CliRun all = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
    ASSERT_EQ(all.exit_code, 0) << all.err;
    // The folder a comes before No.7, although a capital N has the smaller byte value, so the
    // folders are not ordered by plain bytes.
    EXPECT_EQ(all.out,
              "a: " + Utf8(out / "a.dat") +
                  U8(u8": LAYER 12 件、POINT 17 件を書き出しました。\nNo.7: ") +
                  Utf8(out / "No.7.dat") +
                  U8(u8": LAYER 50 件、POINT 1 件を書き出しました。"
                     u8"X1.txt の 2 番目のレコードの深度が前より浅くなっています。"
                     u8"X1.txt の 1 番目のレコード、2 番目の項目は整数部が欄に入りません。"
                     u8"X1.txt 73 件のうち先頭 50 件だけ書き出しました。"
                     u8"タイトルは先頭 40 バイトだけ書き出しました。X100.txt がありません。\n"
                     u8"変換 2 件、失敗 0 件、スキップ 0 件（変換元ファイルのないフォルダ）。\n"));
    // The batch must write the same bytes as the single command; only the way of telling about
    // them differs.
    EXPECT_EQ(ReadBytes(out / "No.7.dat"), ReadBytes(tree.dir / "one.dat"));
}

// --strict: depths that look wrong and values that lost integer digits are
// failures, nothing written and the reasons on the standard error; what is
// only left out (files missing, records cut) stays a notice.
TEST(Cli, StrictWritesNothingWhereTheChecksFindWrongValues) {
    SiteTree tree;
    tree.Files(u8"No.7", SiteLeavingOutFourThings());
    tree.Files(u8"part", {{"X5.txt", X5Records(3)}});
    const fs::path no7 = tree.parent / "No.7";
    const fs::path part = tree.parent / "part";
    const fs::path out = tree.dir / "out";

    const CliRun refused = RunCli({"convert", "--strict", Utf8(no7), Utf8(tree.dir / "no7.dat")});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(refused.out, IsEmpty());
    // Only the two wrong values are told. The cut records, the shortened title and the absent
    // X100.txt, which a loose run mentions for this folder, do not appear as reasons.
    EXPECT_EQ(refused.err,
              U8(u8"X1.txt の 2 番目のレコードの深度「2」は、1 番目のレコードの「12345678」より"
                 u8"浅くなっています。\n"
                 u8"Kalvor V4 のデータを確認してください。\n"
                 u8"X1.txt の 1 番目のレコード、2 番目の項目の値「12345678」は整数部が欄に入り"
                 u8"きらず、上の桁を書き出していません。\n"
                 u8"--strict のため、変換先ファイル「") +
                  Utf8(tree.dir / "no7.dat") + U8(u8"」は書き出していません。\n"));
    EXPECT_FALSE(fs::exists(tree.dir / "no7.dat"));

    // The folder lacks three source files but has no wrong value, so both runs succeed and must
    // write the same bytes. --strict decides whether a file is written, not what is in it.
    const CliRun loose = RunCli({"convert", Utf8(part), Utf8(tree.dir / "loose.dat")});
    const CliRun strict = RunCli({"convert", "--strict", Utf8(part), Utf8(tree.dir / "part.dat")});
    ASSERT_EQ(strict.exit_code, 0) << strict.err;
    EXPECT_THAT(strict.out, HasSubstr(U8(u8"titl01.txt、X1.txt、X100.txt がありません。")));
    EXPECT_EQ(ReadBytes(tree.dir / "part.dat"), ReadBytes(tree.dir / "loose.dat"));

    const CliRun all = RunCli({"convert-all", "--strict", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(all.exit_code, 1);
    EXPECT_EQ(all.err, U8(u8"No.7: X1.txt の 2 番目のレコードの深度が前より浅くなっています。"
                          u8"X1.txt の 1 番目のレコード、2 番目の項目は整数部が欄に入りません。"
                          u8"--strict のため、変換先ファイル「") +
                           Utf8(out / "No.7.dat") + U8(u8"」は書き出していません。\n"));
    EXPECT_THAT(all.out, HasSubstr(U8(u8"変換 1 件、失敗 1 件、スキップ 0 件")));
    // The refused folder leaves no file behind, and its refusal does not keep the other one from
    // being converted.
    EXPECT_EQ(Entries(out), (std::vector<fs::path>{"part.dat"}));
}

// show checks the depths of any judgement file and says what looks wrong
// after its tables; with a CSV or a page, which may be its standard output,
// on the standard error. Not a failure: the file is what it is.
TEST(Cli, ShowTellsDepthsThatLookWrong) {
    TempDir dir;
    // The depth is 3 - r, so record 1 has 2 and record 2 has 1: a single drop, which the
    // conversion writes all the same because it is not strict.
    WriteBytes(dir / "site/X5.txt", SourceRecords(2, 11, [](int r, int i) {
                   return i == 2 ? std::to_string(3 - r) : std::string("1");
               }));
    ASSERT_EQ(RunCli({"convert", Utf8(dir / "site"), Utf8(dir / "out.dat")}).exit_code, 0);
    const std::string told =
        U8(u8"POINT の No.2 の深度「0000001.00」は、No.1 の「0000002.00」より浅くなっています。\n"
           u8"このファイルの元のデータを確認してください。\n");

    const CliRun table = RunCli({"show", Utf8(dir / "out.dat")});
    EXPECT_EQ(table.exit_code, 0) << table.err;
    // The warning follows the last row after an empty line and closes the output. The other two
    // runs must keep it off the standard output, where it would end up within the CSV or the page.
    EXPECT_THAT(table.out, testing::EndsWith("0000001.00  0000001.00  -           -           -  "
                                             "         -           -\n\n" +
                                             told));
    const CliRun csv =
        RunCli({"show", "--csv", "-o", Utf8(dir / "out.csv"), Utf8(dir / "out.dat")});
    EXPECT_EQ(csv.exit_code, 0) << csv.err;
    EXPECT_THAT(csv.out, IsEmpty());
    EXPECT_EQ(csv.err, told);

    // The counterpart: the example's depths are in order, so a page printed from it brings nothing
    // on the standard error.
    const CliRun example =
        RunCli({"show", "--html", Utf8(SourceDir() / "examples/sample-site.expected.dat")});
    EXPECT_EQ(example.exit_code, 0);
    EXPECT_THAT(example.err, IsEmpty());
}

TEST(Cli, ConvertAllWithoutFailuresExitsZero) {
    SiteTree tree;
    tree.Good(u8"a");
    // The parent folder is its own destination. a.dat then lies beside the folder a, which is
    // allowed as long as no folder there has that name.
    const CliRun run = RunCli({"convert-all", Utf8(tree.parent), Utf8(tree.parent)});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(U8(u8"変換 1 件、失敗 0 件、スキップ 0 件")));
    EXPECT_EQ(ReadBytes(tree.parent / "a.dat"),
              ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));
}

// A destination the batch would write twice, or that it reads, is refused
// before anything is written, and no folder is made for it.
TEST(Cli, ConvertAllRefusesClashingDestinations) {
    {
        SCOPED_TRACE("destination on a folder the batch converts");
        SiteTree tree;
        // Folder a would be written to a.dat, and that is the name of the second folder, which the
        // batch itself is to read.
        tree.Good(u8"a");
        tree.Good(u8"a.dat");
        const CliRun run = RunCli({"convert-all", Utf8(tree.parent), Utf8(tree.parent)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, U8(u8"フォルダ 「a」 の変換先「") + Utf8(tree.parent / "a.dat") +
                               U8(u8"」は、変換するフォルダ 「a.dat」 です。\n"
                                  u8"変換先が重なるため、何も書き出していません。\n"));
        EXPECT_THAT(run.out, IsEmpty());
        // Still just the two folders: the clash is found before the first conversion, so the
        // second folder, which clashes with nothing, is not converted either.
        EXPECT_EQ(Entries(tree.parent), (std::vector<fs::path>{"a", "a.dat"}));
    }
    {
        SCOPED_TRACE("names that differ in case alone");
        SiteTree tree;
        tree.Good(u8"Site");
        fs::create_directory(tree.parent / "site");
        // Where names ignore case, the folder made above was the same as Site and there is still
        // one entry. The skip leaves the whole test, but the first block has already run by then.
        if (Entries(tree.parent).size() == 1) GTEST_SKIP() << "this file system ignores case";
        fs::copy(Example(), tree.parent / "site");
        const fs::path out = tree.dir / "out";
        const CliRun run = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_THAT(run.err, HasSubstr(U8(u8"フォルダ 「Site」「site」 の変換先が同じファイル「")));
        // The two names differ on this system but would be one file where case is ignored, so the
        // batch is refused here too, before its destination folder is made.
        EXPECT_FALSE(fs::exists(out));
    }
}

// A batch that would replace a file that is no judgement file writes
// nothing, unless --force; its other destinations are judgement files.
TEST(Cli, ConvertAllRefusesToReplaceOtherFilesUnlessForced) {
    SiteTree tree;
    tree.Good(u8"a");
    tree.Good(u8"b");
    const fs::path out = tree.dir / "out";
    // Only b is obstructed. Folder a has a free destination, which makes it possible to see
    // whether the batch writes part of its output before it refuses.
    WriteBytes(out / "b.dat", "not a judgement file");
    const CliRun refused = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(refused.out, IsEmpty());
    EXPECT_EQ(
        refused.err,
        U8(u8"b: 変換先ファイル「") + Utf8(out / "b.dat") +
            U8(u8"」は液状化判定ﾌｧｲﾙではないので、上書きしません。\n"
               u8"それでも上書きするときは --force を付けて実行します。\n"
               u8"液状化判定ﾌｧｲﾙでないファイルを上書きしないよう、何も書き出していません。\n"));
    // a.dat must be absent: one file that may not be replaced holds back the entire batch.
    EXPECT_EQ(Entries(out), (std::vector<fs::path>{"b.dat"}));
    EXPECT_EQ(ReadBytes(out / "b.dat"), "not a judgement file");

    const CliRun forced = RunCli({"convert-all", "--force", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(forced.exit_code, 0) << forced.err;
    const std::string expected = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
    EXPECT_EQ(ReadBytes(out / "b.dat"), expected);
    // Run again, the batch replaces its own files without --force.
    const CliRun again = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(again.exit_code, 0) << again.err;
}

// A folder name holding a line end or an escape is shown on its folder's one
// line, never obeyed by the terminal.
TEST(Cli, ConvertAllKeepsOneLinePerFolderWhateverItsName) {
    SiteTree tree;
    std::error_code error;
    // A trial to see whether the file system accepts such a name. The overload with an error code
    // is used so that a refusal skips the test and does not throw.
    fs::create_directories(tree.parent / "two\nlines", error);
    if (error) GTEST_SKIP() << "this system keeps control characters out of names";
    // Takes away the trial folder alone and leaves its parent, which the tree goes on using.
    fs::remove(tree.parent / "two\nlines");
    // Names Windows cannot hold fail; those it can (DEL, the C1 controls) are
    // converted; every line shows its name and stays one line.
    tree.Good(u8"two\nlines");
    tree.Good(u8"\x1B[2Jclear");
    tree.Good(u8"del\x7Fname");
    // The second record of X5.txt has three of its eleven items, so this folder fails for its
    // content. That shows its name was accepted, unlike the two that hold a line end or an escape.
    tree.Files(u8"c1\u009B2Jname", {{"X5.txt", X5Records(1) + "2,2.00,5\r\n"}});
    const fs::path out = tree.dir / "out";
    const CliRun run = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(run.exit_code, 1);
    const std::string counts = U8(u8": LAYER 12 件、POINT 17 件を書き出しました。\n");
    EXPECT_EQ(run.out,
              "del^?name: " + Utf8(out) + "/del^?name.dat" + counts +
                  U8(u8"変換 1 件、失敗 3 件、スキップ 0 件（変換元ファイルのないフォルダ）。\n"));
    const std::string unfit = U8(u8"」は Windows のファイル名に使えないため、書き出しません");
    EXPECT_THAT(run.err, HasSubstr(U8(u8"^[[2Jclear: 変換先ファイル名「^[[2Jclear.dat") + unfit));
    EXPECT_THAT(
        run.err,
        HasSubstr(U8(
            u8"c1\uFFFD2Jname: X5.txt の 2 番目のレコードの途中でファイルが終わっています。\n")));
    EXPECT_THAT(run.err, HasSubstr(U8(u8"two^Jlines: 変換先ファイル名「two^Jlines.dat") + unfit));
    // Three failures and three line ends: none of the names has broken its message in two.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3);
    EXPECT_EQ(Entries(out), std::vector<fs::path>{"del\x7Fname.dat"});
}

#ifndef _WIN32
// Names Windows cannot hold are refused on every system, folder by folder,
// as the same run on Windows refuses them, so that what a run writes can be
// copied to Windows; a folder without sources is skipped whatever its name.
TEST(Cli, ConvertAllRefusesNamesWindowsCannotHoldOnEverySystem) {
    SiteTree tree;
    // Device names in either case, one of them with an extension, and names with a colon or a
    // question mark. The last is an ordinary name, to show that the others do not stop it.
    for (const char8_t* name : {u8"CON", u8"aux", u8"x:y", u8"a?b", u8"com1.site", u8"good"}) {
        tree.Good(name);
    }
    // Its name is as unfit as the others, but it has nothing to convert. It is expected among the
    // skipped folders, so the sources are looked at before the name is judged.
    tree.Files(u8"NUL", {{"notes.txt", "no source here"}});
    const fs::path out = tree.dir / "out";
    const CliRun run = RunCli({"convert-all", Utf8(tree.parent), Utf8(out)});
    EXPECT_EQ(run.exit_code, 1);
    const std::string unfit = U8(u8"」は Windows のファイル名に使えないため、書き出しません");
    for (const char* name : {"CON", "aux", "x:y", "a?b", "com1.site"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(run.err,
                    HasSubstr(name + U8(u8": 変換先ファイル名「") + name + ".dat" + unfit));
    }
    EXPECT_THAT(run.out, HasSubstr(U8(u8"NUL: 変換元ファイルがないため飛ばしました。\n")));
    // Five refused names, the one good folder and the one without sources make up the seven
    // folders of the tree.
    EXPECT_THAT(run.out, HasSubstr(U8(u8"変換 1 件、失敗 5 件、スキップ 1 件")));
    EXPECT_EQ(Entries(out), std::vector<fs::path>{"good.dat"});

    // convert and the window keep treating such names as ordinary here.
    const CliRun single = RunCli({"convert", Utf8(tree.parent / "CON"), Utf8(out / "CON.dat")});
    // The rule belongs to the batch, which makes up the file names itself; here the user named the
    // destination, and it is taken as given.
    EXPECT_EQ(single.exit_code, 0) << single.err;
}
#endif

TEST(Cli, ConvertAllOfAMissingFolderFails) {
    TempDir dir;
    const CliRun run = RunCli({"convert-all", Utf8(dir / "absent"), Utf8(dir / "out")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err,
              U8(u8"変換元フォルダ「") + Utf8(dir / "absent") + U8(u8"」が見つかりません。\n"));
    // The destination folder is made only once the source has been found, so a mistyped parent
    // leaves nothing behind.
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
}  // namespace kj::test
