#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

const std::string kReserved =
    U8(u8"はシステムが予約している名前なので、ファイル名やフォルダ名には使えません"
       u8"（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9）。\n");
const std::string kEndsInAPoint =
    U8(u8"は末尾がピリオドなので、ファイル名やフォルダ名には使えません。\n");
const std::string kEndsInABlank =
    U8(u8"は末尾が空白なので、ファイル名やフォルダ名には使えません。\n");

// A device name or a name Windows would cut is refused with its reason,
// never with the system's error number, and nothing is written.
TEST(CliOnWindows, ConvertRefusesReservedDestinationNames) {
    TempDir dir;
    const fs::path site = SourceDir() / "examples" / "sample-site";
    const struct {
        const char* name;
        const std::string& reason;
    } cases[] = {{"CON", kReserved},       {"nul.dat", kReserved}, {"COM1.dat", kReserved},
                 {"lpt9", kReserved},      {"a.", kEndsInAPoint},  {"b ", kEndsInABlank},
                 {"c.dat.", kEndsInAPoint}};
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const CliRun run = RunCli({"convert", Utf8(site), Utf8(dir / name)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, U8(u8"「") + name + U8(u8"」") + reason);
        EXPECT_THAT(run.err, testing::Not(HasSubstr(U8(u8"システムエラー"))));
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Every subfolder gets its line: one of a reserved name fails, the others
// are converted.
TEST(CliOnWindows, ConvertAllGivesReservedFoldersAFailureLine) {
    TempDir dir;
    const fs::path parent = dir / "parent";
    const std::wstring exact = L"\\\\?\\" + fs::absolute(parent).make_preferred().wstring() + L"\\";
    fs::create_directories(parent);
    const wchar_t* const reserved[] = {L"AUX", L"CON", L"a."};
    for (const wchar_t* name : reserved) {
        ASSERT_TRUE(::CreateDirectoryW((exact + name).c_str(), nullptr));
    }
    fs::copy(SourceDir() / "examples" / "sample-site", parent / "good");
    const CliRun run = RunCli({"convert-all", Utf8(parent), Utf8(dir / "out")});
    EXPECT_EQ(run.exit_code, 1);
    // In Windows' name order, letter case aside.
    EXPECT_EQ(run.err, U8(u8"a.: 「a.」") + kEndsInAPoint + U8(u8"AUX: 「AUX」") + kReserved +
                           U8(u8"CON: 「CON」") + kReserved);
    EXPECT_THAT(run.out, HasSubstr(U8(u8"変換 1 件、失敗 3 件、スキップ 0 件")));
    EXPECT_TRUE(fs::exists(dir / "out" / "good.dat"));
    // Only their exact names remove them; the temporary folder's own removal
    // would take them for devices.
    for (const wchar_t* name : reserved) EXPECT_TRUE(::RemoveDirectoryW((exact + name).c_str()));
}

// A source folder whose name Windows would cut is refused as convert-all
// fails it: its folder test would find "site", its files would not be found.
TEST(CliOnWindows, ConvertRefusesASourceFolderWhoseNameWindowsCuts) {
    TempDir dir;
    fs::copy(SourceDir() / "examples" / "sample-site", dir / "site");
    const std::wstring parent = L"\\\\?\\" + fs::absolute(dir.path()).make_preferred().wstring();
    for (const auto& [name, reason] :
         {std::pair{L"site ", kEndsInABlank}, std::pair{L"site.", kEndsInAPoint}}) {
        SCOPED_TRACE(ToUtf8(PathText(name)));
        ASSERT_TRUE(::CreateDirectoryW((parent + L"\\" + name).c_str(), nullptr));
        const CliRun run = RunCli(
            {"convert", Utf8(dir.path()) + "\\" + ToUtf8(PathText(name)), Utf8(dir / "y.dat")});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, U8(u8"「") + ToUtf8(PathText(name)) + U8(u8"」") + reason);
        EXPECT_FALSE(fs::exists(dir / "y.dat"));
        EXPECT_TRUE(::RemoveDirectoryW((parent + L"\\" + name).c_str()));
    }
}

}  // namespace
}  // namespace kj::test
