#include "platform/file_writing.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <iterator>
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

// A run killed while its file had a temporary name leaves the name; the next
// replacement in the same folder removes it once its writer is gone, and
// nothing else.
TEST(FileWriting, AReplacementRemovesTheNamesOfKilledWriters) {
    test::TempDir dir;
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {".kj-" + dead + "-0.tmp", true},
        {".kj-" + dead + "-17.tmp", true},       // whichever destination it was for
        {".kj-" + alive + "-0.tmp", false},      // its writer may still rename it
        {".kj-" + dead + "-0.tmp.keep", false},  // not a name a writer makes
        {".kj-" + dead + ".tmp", false},
        {".kj--" + dead + "-0.tmp", false},
        {"kj-" + dead + "-0.tmp", false},
        {".kj-4294967296" + dead + "-0.tmp", false},  // beyond any process number
    };
    for (const Case& c : cases) test::WriteBytes(dir / c.name, "x");
    fs::create_directory(dir / (".kj-" + dead + "-1.tmp"));  // a folder stays
    test::WriteBytes(dir / "out.dat", "old");

    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "new"));
    EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "new");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / (".kj-" + dead + "-1.tmp")));
}

// A file with no write bit for anyone was protected by its owner: it is kept
// and the refusal says why, root or not. Any write bit lets it be replaced.
TEST(FileWriting, AReadOnlyFileIsRefusedAndKept) {
    struct Case {
        fs::perms mode;
        bool refused;
    };
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        {fs::perms::owner_read, true},
        {fs::perms::none, true},
        {fs::perms::owner_read | fs::perms::others_write, false},
        {fs::perms::owner_write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        test::TempDir dir;
        test::WriteBytes(dir / "out.dat", "old");
        fs::permissions(dir / "out.dat", c.mode);
        const std::error_code error = WriteFileAtomically(dir / "out.dat", "new");
        fs::permissions(dir / "out.dat", fs::perms::owner_read | fs::perms::owner_write);
        if (c.refused) {
            EXPECT_EQ(error, WritingRefusal::ReadOnlyFile);
            EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "old");
        } else {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "new");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// The path of a file below `root`, `length` bytes in all, in folders of long
// names made on the way.
fs::path PathOfLength(const fs::path& root, std::size_t length) {
    fs::path folder = root;
    fs::create_directory(folder);
    const std::size_t room = length - 1 - 10;  // "/", and a file name of at least ten bytes
    while (folder.native().size() + 1 + 200 <= room) {
        folder /= std::string(200, 'd');
        fs::create_directory(folder);
    }
    const std::size_t name = length - folder.native().size() - 1;
    return folder / std::string(name, 'f');
}

// The temporary file's name never makes a path longer than the system takes:
// a destination whose own path is as long as paths go can be made and
// replaced.
TEST(FileWriting, DestinationsAtTheLongestPathsAreMadeAndReplaced) {
    test::TempDir dir;
    for (const std::size_t length : {std::size_t{4081}, std::size_t{PATH_MAX - 1}}) {
        SCOPED_TRACE(length);
        const fs::path file = PathOfLength(dir / std::to_string(length), length);
        ASSERT_EQ(file.native().size(), length);
        EXPECT_FALSE(WriteFileAtomically(file, "new"));
        EXPECT_FALSE(WriteFileAtomically(file, "newer"));
        EXPECT_EQ(test::ReadBytes(file), "newer");
        EXPECT_EQ(
            std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    }
}

}  // namespace
}  // namespace kj
