#include "platform/posix/mount_table.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(MediaMountPoints, TakesFileSystemsUnderTheMediaFoldersInOrder) {
    const char* table =
        "/dev/vda / ext4 rw 0 0\n"
        "/dev/sdc1 /mnt/z vfat rw 0 0\n"
        "/dev/sdb1 /run/media/u/STICK vfat rw 0 0\n"
        "/dev/sdd1 /media/u/MY\\040DISK vfat rw 0 0\n"
        "tmpfs /mnt tmpfs rw 0 0\n"
        "/dev/sde1 /mediaplayer ext4 rw 0 0\n"
        "/dev/sdc1 /mnt/z vfat rw 0 0\n"
        "/dev/sdf1 /home/u/mnt/a ext4 rw 0 0\n";
    EXPECT_EQ(MediaMountPoints(table),
              (std::vector<fs::path>{"/media/u/MY DISK", "/mnt/z", "/run/media/u/STICK"}));
}

}  // namespace
}  // namespace kj
