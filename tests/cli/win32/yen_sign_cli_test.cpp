#include <gtest/gtest.h>

#include <algorithm>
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

// A path as a Japanese keyboard types it and a Japanese font shows it: each
// "\" a yen sign.
std::string WithYenSigns(const fs::path& path) {
    std::u16string text = PathText(path);
    std::replace(text.begin(), text.end(), u'\\', u'\u00A5');
    return ToUtf8(text);
}

// The yen signs are the separators, in the source folder and in the
// destination: the file goes where the user meant, and the result line
// names it with backslashes.
TEST(CliOnWindows, AYenSignInAPathIsABackslash) {
    TempDir dir;
    const fs::path site = dir / u8"データ" / u8"現場1";
    fs::create_directories(site.parent_path());
    fs::copy(SourceDir() / "examples" / "sample-site", site);
    const fs::path out = dir / u8"データ" / "yen2.dat";

    const CliRun run = RunCli({"convert", WithYenSigns(site), WithYenSigns(out)});

    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(SourceDir() / "examples/sample-site.expected.dat"));
    EXPECT_EQ(run.out, Utf8(out) + reinterpret_cast<const char*>(
                                       u8": LAYER 12 件、POINT 17 件を書き出しました。\n"));
}

}  // namespace
}  // namespace kj::test
