/*
 * Keeps two folders, the one highlighted and the one opened, whose way and subfolders make up the
 * rows. SetFolder, Choose and Open all end in MoveTo, which checks the folder before changing
 * anything. Look rereads the rows for the opened folder and keeps the highlight on the list's
 * folder.
 */
#include "form/folder_list_model.h"

#include <optional>

#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/native_path.h"

namespace kj::form {
namespace {

namespace fs = std::filesystem;

// A drive's root as the list names it: "c:\".
std::u16string RootName(char letter) {
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return {static_cast<char16_t>(lower), u':', u'\\'};
}

}  // namespace

bool FolderListModel::SetFolder(const fs::path& folder) {
    return MoveTo(folder, true, false);
}

void FolderListModel::Choose(int row) {
    Pick(row, false);
}

void FolderListModel::Open(int row) {
    Pick(row, true);
}

void FolderListModel::Pick(int row, bool open) {
    if (row < 0 || row >= static_cast<int>(Rows().size())) return;
    if (MoveTo(Rows()[static_cast<std::size_t>(row)].path, open, true)) return;
    // It has gone: read again without it, so that the next key passes on to
    // a neighbour, and the highlight goes back to the list's folder.
    Look();
    Redraw();
}

bool FolderListModel::MoveTo(const fs::path& folder, bool open, bool chosen) {
    const fs::path normal = NormalFolder(folder);
    // Both checks come before the first assignment, so a refusal leaves the list as it was.
    if (!CanListFolder(normal) || !drives_.DriveHolding(normal)) return false;
    const bool changes = !IsSamePath(normal, folder_);
    folder_ = normal;
    if (open) {
        opened_ = folder_;
        Show(ReadRows(), folder_);
    } else {
        // The opened folder stays, and with it the rows; only the highlight moves.
        Highlight(RowOf(folder_));
    }
    if ((changes || chosen) && on_change_) on_change_();
    return true;
}

void FolderListModel::Look() {
    if (opened_.empty()) return;
    fs::path opened = opened_;
    // Climbs only while the opened folder lies below the list's folder: with c:\a\b\c opened and
    // c:\a highlighted, losing b leads to c:\a and no higher.
    while (!CanListFolder(opened) && IsUnder(opened, folder_) && !IsSamePath(opened, folder_)) {
        opened = opened.parent_path();
    }
    if (!CanListFolder(opened)) return;
    opened_ = opened;
    Reread(ReadRows(), folder_);
}

std::vector<ListRow> FolderListModel::ReadRows() const {
    const std::optional<Drive> drive = drives_.DriveHolding(opened_);
    if (!drive) return {};
    const fs::path root = NormalFolder(drive->root);
    std::vector<ListRow> rows{{root, RootName(drive->letter), 0, true}};
    fs::path way = root;
    for (const fs::path& name : NamesBelow(opened_, root)) {
        way /= name;
        // The row count so far serves as the level: for c:\data\site the root is 0, data 1 and
        // site 2, which leaves 3 for the subfolders.
        rows.push_back({way, PathText(name), static_cast<int>(rows.size()), true});
    }
    const int level = static_cast<int>(rows.size());
    for (const fs::path& name : ListedNames(opened_, Listed::Folders)) {
        rows.push_back({opened_ / name, PathText(name), level, false});
    }
    return rows;
}

}  // namespace kj::form
