#include "platform/file_writing.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kj
