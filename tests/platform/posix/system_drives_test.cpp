#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

// Run by hand as root in a private mount namespace (see the note of the
// change): KJ_MOUNTED_MEDIUM names a file system mounted under /mnt or
// /media, which this test unmounts. Skipped elsewhere, as in CI.
TEST(SystemDrives, AMediumUnmountedIsNotReadyThoughItsFolderStays) {
    const char* medium = std::getenv("KJ_MOUNTED_MEDIUM");
    if (medium == nullptr) GTEST_SKIP() << "KJ_MOUNTED_MEDIUM names no medium to unmount";
    ASSERT_TRUE(IsDriveRootReady(medium));
    const Drives mounted({{'C', "/"}, {'D', medium}});
    EXPECT_TRUE(mounted.IsReady('D'));
    ASSERT_EQ(::umount(medium), 0) << std::strerror(errno);
    ASSERT_TRUE(fs::is_directory(medium));
    EXPECT_FALSE(IsDriveRootReady(medium));
    Drives unmounted({{'C', "/"}, {'D', medium}});
    EXPECT_FALSE(unmounted.IsReady('D'));
    EXPECT_FALSE(unmounted.SetCurrentDrive('D'));
}

}  // namespace
}  // namespace kj
