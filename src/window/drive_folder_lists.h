#pragma once

// A drive list and its folder list as the shared form events see them.

#include "execute/form_events.h"
#include "window/drive_list.h"
#include "window/folder_list.h"

namespace kj {

class QtDriveFolderLists : public DriveFolderLists {
  public:
    QtDriveFolderLists(DriveList& drives, FolderList& folders)
        : drives_(drives), folders_(folders) {}

    char ShownDrive() const override { return drives_.Letter(); }
    void ShowDriveQuietly(char letter) override { drives_.ShowQuietly(letter); }
    std::filesystem::path Folder() const override { return folders_.Folder(); }
    bool SetFolder(const std::filesystem::path& folder) override {
        return folders_.SetFolder(folder);
    }

  private:
    DriveList& drives_;
    FolderList& folders_;
};

}  // namespace kj
