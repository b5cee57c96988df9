#pragma once

// A folder list: the folders from the drive's root down to the list's folder,
// then that folder's subfolders, each level indented. The highlighted folder
// is always the list's folder: moving the highlight with the keys or a click
// chooses the folder it lands on, leaving the list as it is so that the next
// key reaches its neighbour; Enter or a double click opens the folder, the
// list then showing the way down to it and its subfolders. Each choice that
// the user makes raises the Change event; a gone folder leaves the list.

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/drives.h"
#include "window-win32/folder_entries.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class FolderList {
  public:
    FolderList(HWND parent, int id, const Drives& drives);

    HWND window() const { return window_; }
    // The list's folder, a native path.
    const std::filesystem::path& Folder() const { return folder_; }
    // The Change event.
    void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }

    // Moves the list to a folder of any drive of the table and opens it.
    // False, with the list unchanged, when it cannot be listed or no drive
    // holds it.
    bool SetFolder(const std::filesystem::path& folder);

    // Reads the opened folder's subfolders again, for folders made or
    // removed since; the highlight stays on the list's folder.
    void Refresh();

    // Notifications of the list box.
    void HighlightMoved();
    void OpenHighlighted();
    void Draw(const DRAWITEMSTRUCT& item) const;
    // Row height for the window's font.
    void SetRowHeight(int pixels);

  private:
    // `chosen` by the user raises the Change event even for the folder the
    // list already shows (the path box may name another, gone one).
    bool MoveTo(const std::filesystem::path& folder, bool open, bool chosen);
    void Fill(const std::filesystem::path& opened);
    void HighlightFolder();

    HWND window_;
    const Drives& drives_;
    std::filesystem::path folder_;
    std::filesystem::path opened_;  // the folder whose way and subfolders are shown
    std::vector<FolderEntry> entries_;
    std::function<void()> on_change_;
};

}  // namespace kj::win32
