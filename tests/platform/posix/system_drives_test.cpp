#include <gtest/gtest.h>

#include "platform/drives.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(SystemDrives, CIsTheRootAndTheWorkingDirectoryIsCurrent) {
    const fs::path working = fs::current_path();
    test::TempDir temp;
    const fs::path home = fs::canonical(temp.path()) / "home";
    fs::create_directories(home / "u");
    fs::current_path(home);
    const Drives drives = Drives::FromSystem();
    fs::current_path(working);

    ASSERT_FALSE(drives.table().empty());
    EXPECT_EQ(drives.table().front().letter, 'C');
    EXPECT_EQ(drives.table().front().root, fs::path("/"));
    EXPECT_EQ(drives.CurrentFolder(drives.CurrentDrive()), home);
    EXPECT_EQ(drives.Resolve(drives.ShowFolder(home)), home);
    EXPECT_EQ(drives.Resolve(u"u"), home / "u");
}

TEST(SystemDrives, AnAbsolutePathIsOnNoDriveAndPassesUnchanged) {
    test::TempDir temp;
    const Drives drives({{'C', temp.path()}});
    EXPECT_EQ(drives.Resolve(u"/usr/lib"), fs::path("/usr/lib"));
}

}  // namespace
}  // namespace kj
