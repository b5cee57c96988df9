#pragma once

// A folder list: the folders from the drive's root ("c:\") down to the
// opened folder, each a level deeper than the one before, then the opened
// folder's subfolders a level deeper still, in name order (NameBefore),
// hidden ones left out. The highlighted row is always the list's folder: a
// click, or a move of the highlight with the keys, chooses the folder it
// lands on and leaves the rows as they are, so that the next key reaches
// its neighbour; Enter or a double click opens the folder, the rows then
// showing the way down to it and its subfolders. Each choice the user makes
// raises the Change event, a choice of the folder the list already shows
// too: the path box may name another since the list moved away from a
// folder that went. A folder that cannot be listed is not chosen.

#include <filesystem>
#include <functional>

#include "form/row_list_model.h"
#include "platform/drives.h"

namespace kj::form {

class FolderListModel final : public RowListModel {
  public:
    explicit FolderListModel(const Drives& drives) : drives_(drives) {}

    // The list's folder, a native path.
    const std::filesystem::path& Folder() const { return folder_; }
    // Moves the list to a folder of any drive of the table and opens it,
    // raising the Change event when the folder changes. False, with the
    // list unchanged, when it cannot be listed or no drive holds it.
    bool SetFolder(const std::filesystem::path& folder);

    void Choose(int row) override;
    void Open(int row) override;

    // Reads the rows again, for folders made, renamed or removed since. A
    // folder opened that has gone gives way to the nearest one above it on
    // the way to the list's folder; the list's own folder having gone is for
    // the form to handle.
    void Look();

    void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }

  private:
    // Choose or Open of `row`; a row whose folder has gone leaves the list.
    void Pick(int row, bool open);
    // `chosen` by the user raises the Change event even when the folder
    // stays the same.
    bool MoveTo(const std::filesystem::path& folder, bool open, bool chosen);
    std::vector<ListRow> ReadRows() const;

    const Drives& drives_;
    std::filesystem::path folder_;
    std::filesystem::path opened_;  // the folder whose way and subfolders are shown
    std::function<void()> on_change_;
};

}  // namespace kj::form
