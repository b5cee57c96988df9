/*
 * Moves a folder list and its drive list together for the start, a drive change, a folder that
 * went and a drop. The folder list goes first wherever it may refuse, and the drive list then
 * follows quietly to the drive that holds the folder list's folder. TakeDrop moves nothing: it
 * only turns the dropped paths into a folder, a box text or a batch of folders for the caller to
 * act on.
 */
#include "form/form_events.h"

#include <system_error>

#include "platform/folder_paths.h"
#include "platform/native_path.h"

namespace kj::form {

namespace fs = std::filesystem;

std::u16string FolderBoxText(const Drives& drives, const fs::path& folder) {
    return drives.ShowFolder(folder);
}

void ShowStartFolders(const Drives& drives, DriveFolderLists& destination,
                      DriveFolderLists& source) {
    const char current = drives.CurrentDrive();
    for (DriveFolderLists* lists : {&destination, &source}) {
        lists->drive_list.ShowQuietly(current);
        lists->folder_list.SetFolder(drives.CurrentFolder(current));
    }
}

void DriveChosen(Drives& drives, DriveFolderLists& lists) {
    const char letter = lists.drive_list.ShownDrive();
    // An unready drive is not asked for its current folder. When either step fails the folder list
    // has not moved, so its folder still tells which drive to show again.
    if (!drives.IsReady(letter) || !lists.folder_list.SetFolder(drives.CurrentFolder(letter))) {
        if (const std::optional<Drive> shown = drives.DriveHolding(lists.folder_list.Folder())) {
            lists.drive_list.ShowQuietly(shown->letter);
        }
    }
    // Should this fail, the list already shows the drive it would go back to.
    drives.SetCurrentDrive(lists.drive_list.ShownDrive());
}

bool MoveLists(const Drives& drives, DriveFolderLists& lists, const fs::path& to) {
    if (!lists.folder_list.SetFolder(to)) return false;
    // The drive is taken from the folder the list accepted, not from the path passed in.
    if (const std::optional<Drive> holder = drives.DriveHolding(lists.folder_list.Folder())) {
        lists.drive_list.ShowQuietly(holder->letter);
    }
    return true;
}

void FolderGone(Drives& drives, DriveFolderLists& lists) {
    const std::optional<fs::path> nearest = drives.NearestFolder(lists.folder_list.Folder());
    if (!nearest) return;
    MoveLists(drives, lists, *nearest);
    // A current drive that is still ready is kept, even when these lists have moved to another
    // one.
    if (!drives.IsReady(drives.CurrentDrive())) {
        drives.SetCurrentDrive(lists.drive_list.ShownDrive());
    }
}

namespace {

// Folders dropped together for a batch: every one a folder on a drive, none
// a drive's root, which has no name to give its file.
std::optional<DroppedPath> TakeFolders(const Drives& drives, const std::vector<fs::path>& paths) {
    for (const fs::path& path : paths) {
        std::error_code error;
        const std::optional<Drive> drive = drives.DriveHolding(path);
        // One unfit path refuses the whole drop. With the error code given, a path that cannot be
        // examined counts as no folder instead of throwing.
        if (!fs::is_directory(path, error) || !drive) return std::nullopt;
        if (NormalFolder(path) == NormalFolder(drive->root)) return std::nullopt;
    }
    return DroppedPath{{}, std::nullopt, paths};
}

}  // namespace

std::optional<DroppedPath> TakeDrop(const Drives& drives, const std::vector<fs::path>& paths,
                                    DropSide side) {
    if (paths.size() > 1 && side == DropSide::Source) return TakeFolders(drives, paths);
    // Catches an empty drop as well as several paths on the destination side.
    if (paths.size() != 1) return std::nullopt;
    const fs::path& path = paths.front();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !drives.DriveHolding(path)) return std::nullopt;
    if (fs::is_directory(status)) return DroppedPath{path, std::nullopt};
    if (side != DropSide::Destination || !fs::is_regular_file(status)) return std::nullopt;
    // A file: the lists go to its folder, the box names the file there.
    const fs::path file = NormalFolder(path);
    std::u16string text = FolderBoxText(drives, file.parent_path());
    // A root's text already ends in a backslash: "C:\" gives "C:\a.txt", while "C:\DATA" needs one
    // added to give "C:\DATA\a.txt".
    if (!text.ends_with(u'\\')) text += u'\\';
    text += PathText(file.filename());
    return DroppedPath{file.parent_path(), std::move(text)};
}

}  // namespace kj::form
