#pragma once

// The rules of the drive and folder lists the form model applies to either
// side of the window: where a list starts, what a drive change, a gone folder
// or a drop moves it to.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form/drive_list_model.h"
#include "form/folder_list_model.h"
#include "platform/drives.h"

namespace kj::form {

// A drive list and the folder list below it: one side of the window.
struct DriveFolderLists {
    explicit DriveFolderLists(const Drives& drives) : drive_list(drives), folder_list(drives) {}

    DriveListModel drive_list;
    FolderListModel folder_list;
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
    // Two or more folders dropped on the source side, to be converted at
    // once; the lists stay where they are.
    std::vector<std::filesystem::path> folders{};
};
// One path, on a drive of the table: a folder on either side, an ordinary
// file on the destination side only; or two or more folders on the source
// side, none of them a drive's root. Nothing for anything else, so that the
// window refuses the drop.
std::optional<DroppedPath> TakeDrop(const Drives& drives,
                                    const std::vector<std::filesystem::path>& paths, DropSide side);

}  // namespace kj::form
