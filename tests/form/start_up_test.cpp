// The window's start on real folders: the folder given wins, kept folders
// that are there are used, and those that have gone are forgotten for good.

#include "form/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/memory_folder_keeper.h"
#include "support/temp_dir.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

TEST(StartUpTest, TakesTheFolderGivenElseTheKeptOnesAndForgetsWhatHasGone) {
    test::TempDir temp;
    fs::create_directories(temp / "site");
    fs::create_directories(temp / "out");
    test::MemoryFolderKeeper keeper;
    keeper.folders = {temp / "gone", temp / "out"};

    const StartFolders kept = StartUp({}, keeper);
    EXPECT_FALSE(kept.source);
    EXPECT_EQ(kept.destination, temp / "out");
    EXPECT_EQ(keeper.folders, (KeptFolders{{}, temp / "out"}));
    EXPECT_EQ(keeper.writes, 1);

    const StartFolders given = StartUp({temp / "site"}, keeper);
    EXPECT_EQ(given.source, temp / "site");
    EXPECT_EQ(given.destination, temp / "site");
    EXPECT_EQ(keeper.writes, 1);  // nothing more to forget
}

}  // namespace
}  // namespace kj::form
