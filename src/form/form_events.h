#pragma once

// The rules of the drive and folder lists the form model applies to either
// side of the window: where a list starts, what a drive change, a gone folder
// or a drop moves it to.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace kj::form {

// A drive list and the folder list below it, as a window shows them.
class DriveFolderLists {
  public:
    virtual ~DriveFolderLists() = default;
    // The drive the drive list shows, upper case.
    virtual char ShownDrive() const = 0;
    // Selects a drive's entry without raising the drive list's Change event.
    virtual void ShowDriveQuietly(char letter) = 0;
    // The folder list's folder, a native path.
    virtual std::filesystem::path Folder() const = 0;
    // Moves the folder list (raising its Change event when the folder
    // changes); false, with the list unchanged, when it cannot be listed.
    virtual bool SetFolder(const std::filesystem::path& folder) = 0;
};

// A window's own drive list and folder list seen as DriveFolderLists: any
// pair whose drive list has Letter() and ShowQuietly(letter) and whose folder
// list has Folder() and SetFolder(folder).
template <class DriveList, class FolderList>
class DriveFolderListsOf final : public DriveFolderLists {
  public:
    DriveFolderListsOf(DriveList& drives, FolderList& folders)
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

// The text a path box shows for a folder list's folder: "C:\" for a root,
// "C:\DATA\SITE" for any other folder.
std::u16string FolderBoxText(const Drives& drives, const std::filesystem::path& folder);

// The lists at start: both drive lists on the process's current drive, both
// folder lists on that drive's current folder.
void ShowStartFolders(const Drives& drives, DriveFolderLists& destination,
                      DriveFolderLists& source);

// The Change event of a drive list. The folder list moves to the drive's
// current folder. A drive that cannot be read (no medium, gone) leaves the
// folder list where it was, and the drive list goes back, quietly, to the
// drive that folder is on; no message is shown. The drive the list then
// shows becomes current.
void DriveChosen(Drives& drives, DriveFolderLists& lists);

// The Change event of a folder list: its folder becomes the current folder
// of its drive. A folder that cannot be made current stays chosen.
void FolderChosen(Drives& drives, const std::filesystem::path& folder);

// Moves the folder list, and its drive list after it, to a folder of any
// drive. False when the folder list refused it.
bool MoveLists(const Drives& drives, DriveFolderLists& lists, const std::filesystem::path& to);

// The folder list's folder has gone (deleted, or its medium taken out): the
// lists move to the nearest folder that is there, so that no list goes on
// showing what has gone, and a current drive that went is replaced by the one
// the lists show.
void FolderGone(Drives& drives, DriveFolderLists& lists);

// What a drop of paths from the desktop does.
enum class DropSide { Source, Destination };
struct DroppedPath {
    std::filesystem::path folder;  // where the folder list goes
    // For a file dropped on the destination side: the destination box's text
    // naming the file in that folder.
    std::optional<std::u16string> destination_text;
};
// Exactly one path, on a drive of the table: a folder on either side, an
// ordinary file on the destination side only. Nothing for anything else, so
// that the window refuses the drop.
std::optional<DroppedPath> TakeDrop(const Drives& drives,
                                    const std::vector<std::filesystem::path>& paths, DropSide side);
// Carries out a drop TakeDrop accepted. `set_destination_text` is called
// with the file's path text once the destination lists have moved to the
// file's folder. False when the folder list refused the folder.
template <class SetText>
bool Drop(const Drives& drives, DriveFolderLists& lists, const DroppedPath& drop,
          SetText&& set_destination_text) {
    if (!MoveLists(drives, lists, drop.folder)) return false;
    if (drop.destination_text) set_destination_text(*drop.destination_text);
    return true;
}

}  // namespace kj::form
