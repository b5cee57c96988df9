#include "platform/posix/mount_table.h"

#include <gtest/gtest.h>

#include <utility>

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

// A drive's medium is gone once its file system leaves the table, even when
// the bare mount folder stays behind on the system disk.
TEST(MediumMounted, OnlyWhileTheTableHoldsTheMountPoint) {
    const char* table =
        "/dev/vda / ext4 rw 0 0\n"
        "tmpfs /mnt tmpfs rw 0 0\n"
        "/dev/sdb1 /run/media/u/STICK vfat rw 0 0\n"
        "/dev/sdd1 /media/u/MY\\040DISK vfat rw 0 0\n";
    const std::pair<const char*, bool> cases[] = {
        {"/run/media/u/STICK", true},
        {"/run/media/u/STICK/", true},
        {"/run/media/u/STICK/site/a", true},
        {"/media/u/MY DISK", true},
        {"/media/u/OTHER", false},        // unmounted: only its folder is left
        {"/mnt/z", false},                // /mnt itself being a mount is no medium
        {"/run/media/u/STICKER", false},  // a longer name is another folder
        {"/home/u/data", true},           // no medium: as ready as its disk
        {"/", true},
    };
    for (const auto& [folder, mounted] : cases) {
        EXPECT_EQ(MediumMounted(folder, table), mounted) << folder;
    }
}

// A medium keeps its letter while it is mounted, another one mounted later
// takes a letter of its own rather than one that moves the others.
TEST(DrivesOfMountTable, KnownMediaKeepTheirLettersAndNewOnesTakeTheNext) {
    const std::vector<Drive> table = {{'C', "/"}, {'D', "/media/u/A"}, {'E', "/media/u/C"}};
    const char* mounted =
        "/dev/vda / ext4 rw 0 0\n"
        "/dev/sdb1 /media/u/A vfat rw 0 0\n"
        "/dev/sdd1 /media/u/B vfat rw 0 0\n";
    const std::vector<Drive> now = DrivesOfMountTable(table, mounted);
    std::vector<std::pair<char, fs::path>> drives;
    for (const Drive& drive : now) drives.emplace_back(drive.letter, drive.root);
    EXPECT_EQ(drives, (std::vector<std::pair<char, fs::path>>{
                          {'C', "/"}, {'D', "/media/u/A"}, {'F', "/media/u/B"}}));
    EXPECT_EQ(DrivesOfMountTable({}, mounted).size(), 3u);
}

}  // namespace
}  // namespace kj
