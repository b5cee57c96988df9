// convert-all on Windows' own kinds of path: parents beyond the old limit of
// 260 characters, the "\\?\" form, and a drive mapped to a folder that is gone.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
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

// A site folder under a parent whose path is longer than 260 characters is
// converted, whether the parent, and the destination folder, are given as
// they are or in the "\\?\" form.
TEST(ConvertAllPaths, ReadsParentsOfAnyLengthAndInTheExtendedForm) {
    TempDir dir;
    fs::path parent = dir.path();
    while (parent.native().size() <= 300) parent /= std::wstring(60, L'p');
    fs::create_directories(parent);
    fs::copy(SourceDir() / "examples" / "sample-site", parent / "site");
    const std::string expected = ReadBytes(SourceDir() / "examples/sample-site.expected.dat");

    const struct {
        const char* name;
        std::string parent;
        fs::path out;
    } cases[] = {
        {"long", Utf8(parent), dir / "out-long"},
        {"extended", "\\\\?\\" + Utf8(parent), dir / "out-extended"},
        {"extended destination", "\\\\?\\" + Utf8(parent),
         PathFromText(u"\\\\?\\" + PathText(dir / "out-extended-2"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli({"convert-all", c.parent, Utf8(c.out)});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr(U8(u8"変換 1 件、失敗 0 件、スキップ 0 件")));
        EXPECT_EQ(ReadBytes(c.out / "site.dat"), expected);
    }
}

// A drive letter that stands for a folder removed since is a parent "not
// found", as any missing folder is.
TEST(ConvertAllPaths, ADriveMappedToAMissingFolderIsNotFound) {
    TempDir dir;
    fs::create_directory(dir / "mapped");
    const std::wstring target = (dir / "mapped").native();
    wchar_t drive[] = L"Q:";
    for (; drive[0] <= L'Y'; ++drive[0]) {
        if (::GetDriveTypeW((std::wstring(drive) + L"\\").c_str()) == DRIVE_NO_ROOT_DIR) break;
    }
    ASSERT_TRUE(::DefineDosDeviceW(0, drive, target.c_str()));
    fs::remove(dir / "mapped");
    for (const std::wstring& parent :
         {std::wstring(drive) + L"\\", std::wstring(drive) + L"\\site"}) {
        const CliRun run = RunCli({"convert-all", ToUtf8(PathText(parent)), Utf8(dir / "out")});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, U8(u8"変換元フォルダ「") + ToUtf8(PathText(parent)) +
                               U8(u8"」が見つかりません。\n"));
    }
    ::DefineDosDeviceW(DDD_REMOVE_DEFINITION, drive, nullptr);
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
}  // namespace kj::test
