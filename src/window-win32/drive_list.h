#pragma once

// A drive list: a drop-down list of Windows' drives, "c: [label]" as users
// know them (the letter alone when the drive has no label or no medium). A
// drive the system no longer has (a memory stick pulled out) leaves the
// list, and comes back with its letter.

#include <vector>

#include "platform/drives.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class DriveList {
  public:
    DriveList(HWND parent, int id, const Drives& drives);

    HWND window() const { return window_; }
    // The drive letter of the selected entry, upper case; '\0' for none.
    char Letter() const;
    // Selects a drive's entry; a list raises no Change event for this.
    void ShowQuietly(char letter);
    // Places the closed list, in pixels, its row sized to fill that height;
    // the open list reaches some rows below it.
    void Place(int left, int top, int width, int height);
    // Lists again the drives of the start that the system has now; the entry
    // shown stays, and an open list is left alone.
    void ListDrivesThere();

  private:
    void Fill(const std::vector<Drive>& entries);

    HWND window_;
    std::vector<Drive> drives_;  // every drive of the start, in order
    std::vector<char> letters_;  // the entries listed
};

}  // namespace kj::win32
