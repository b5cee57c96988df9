#include "platform/file_writing.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(FileWriting, AReplacedFileKeepsItsPermissions) {
    test::TempDir dir;
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    test::WriteBytes(dir / "out.dat", "old");
    fs::permissions(dir / "out.dat", kept);
    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "new");
    EXPECT_EQ(fs::status(dir / "out.dat").permissions(), kept);
}

// A process number no process has: a child's, once it has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A run killed between naming its file and renaming it leaves the name; the
// next replacement of the same destination removes it, and nothing else.
TEST(FileWriting, AReplacementRemovesTheNamesOfKilledWriters) {
    test::TempDir dir;
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {".out.dat.tmp-" + dead + "-0-0", true},
        {".out.dat.tmp-" + dead + "-17-3", true},
        {".out.dat.tmp-" + alive + "-0-0", false},      // its writer may still rename it
        {".other.dat.tmp-" + dead + "-0-0", false},     // another destination's
        {".out.dat.tmp-" + dead + "-0-0.keep", false},  // not a name this writer makes
        {".out.dat.tmp-" + dead + "-0", false},
        {".out.dat.tmp--" + dead + "-0-0", false},
        {"out.dat.tmp-" + dead + "-0-0", false},
        {".out.dat.tmp-4294967296" + dead + "-0-0", false},  // beyond any process number
    };
    for (const Case& c : cases) test::WriteBytes(dir / c.name, "x");
    fs::create_directory(dir / (".out.dat.tmp-" + dead + "-1-0"));  // a folder stays
    test::WriteBytes(dir / "out.dat", "old");

    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "new");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / (".out.dat.tmp-" + dead + "-1-0")));
}

}  // namespace
}  // namespace kj
