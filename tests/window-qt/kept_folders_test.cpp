#include "window-qt/kept_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

QString SettingsFile(const test::TempDir& dir) {
    return QString::fromStdString((dir / "kept.conf").string());
}

// What one run keeps, the next reads, names of any bytes included; an empty
// folder is forgotten.
TEST(SettingsFolderKeeper, KeepsTheFoldersForTheNextRun) {
    test::TempDir dir;
    EXPECT_EQ(SettingsFolderKeeper(SettingsFile(dir)).Read(), form::KeptFolders{});

    const form::KeptFolders kept{fs::path(u8"/data/現場/No.1"), fs::path("/data/\xff name")};
    SettingsFolderKeeper(SettingsFile(dir)).Write(kept);
    EXPECT_EQ(SettingsFolderKeeper(SettingsFile(dir)).Read(), kept);

    SettingsFolderKeeper(SettingsFile(dir)).Write({{}, kept.destination});
    EXPECT_EQ(SettingsFolderKeeper(SettingsFile(dir)).Read(),
              (form::KeptFolders{{}, kept.destination}));
}

}  // namespace
}  // namespace kj
