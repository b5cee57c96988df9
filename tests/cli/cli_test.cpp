#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// UTF-8 of a literal, to compare with what the program prints.
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// A path as the program takes it and prints it.
std::string Utf8(const fs::path& path) {
    return ToUtf8(PathText(path));
}

fs::path Example() {
    return SourceDir() / "examples" / "sample-site";
}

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
    // A row both tables hold, and one from X5 alone.
    EXPECT_THAT(show.out, HasSubstr("   10  0000007.00  0000007.00  0000000.22  0000000.25  "
                                    "0000000.29  0000000.76  000000.893\n"));
    EXPECT_THAT(show.out, HasSubstr("    1  0000001.00  0000004.00  -           -           -  "));
}

// Folder and file names in Japanese, and in characters code page 932 cannot
// hold, reach the program whole and come back whole in what it prints.
TEST(Cli, ConvertsUnderNamesOfAnyScript) {
    for (const char8_t* name : {u8"データ", u8"Ωé😀"}) {
        TempDir dir;
        const fs::path site = dir / name / "site";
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

std::string X5Records(int count) {
    std::string text;
    for (int r = 1; r <= count; ++r) {
        text += std::to_string(r) + "," + std::to_string(r) + ".00,5,0,0,0,0,0,0,0,0\r\n";
    }
    return text;
}

struct BadSite {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
};

// Every failure prints its one message, exits 1, creates no destination and
// leaves an existing one as it was.
TEST(Cli, FailedConversionSaysWhyAndLeavesTheDestinationAlone) {
    std::string many_titles;
    for (int i = 1; i <= 51; ++i) many_titles += "line " + std::to_string(i) + "\r\n";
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

        const CliRun fresh = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
        EXPECT_EQ(fresh.exit_code, 1);
        EXPECT_EQ(fresh.err, site.message);
        EXPECT_THAT(fresh.out, IsEmpty());
        EXPECT_FALSE(fs::exists(out));

        WriteBytes(out, "earlier judgement");
        const CliRun again = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
        EXPECT_EQ(again.exit_code, 1);
        EXPECT_EQ(ReadBytes(out), "earlier judgement");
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

    const fs::path out = dir / "no-such-folder" / "out.dat";
    const CliRun no_destination_folder = RunCli({"convert", Utf8(dir / "site"), Utf8(out)});
    EXPECT_EQ(no_destination_folder.exit_code, 1);
    EXPECT_THAT(no_destination_folder.err,
                HasSubstr(U8(u8"変換先ファイル「") + Utf8(out) + U8(u8"」に書き込めません")));
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST(Cli, WrongArgumentsGiveTheUsageAndExitTwo) {
    const std::vector<std::vector<std::string>> wrong = {
        {},       {"convert"},        {"convert", "a"}, {"convert", "a", "b", "c"},
        {"show"}, {"show", "a", "b"}, {"frob"}};
    for (const auto& args : wrong) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exit_code, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.err, HasSubstr(U8(u8"使い方:")));
        EXPECT_THAT(run.out, IsEmpty());
    }
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_THAT(help.out, HasSubstr("convert SOURCE_FOLDER DESTINATION_FILE\n      "));
    EXPECT_THAT(help.out, HasSubstr("show JUDGEMENT_FILE\n      "));
}

TEST(Cli, ShowRejectsAMalformedFile) {
    TempDir dir;
    const std::string good = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");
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
    const CliRun folder = RunCli({"show", Utf8(dir.path())});
    EXPECT_EQ(folder.exit_code, 1);
    EXPECT_THAT(folder.err, HasSubstr(U8(u8"を読み込めません（同じ名前のフォルダがあります）。")));
}

}  // namespace
}  // namespace kj::test
