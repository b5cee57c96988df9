#pragma once

// A drive list: a drop-down list of Windows' drives, "c: [label]" as users
// know them (the letter alone when the drive has no label or no medium).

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

  private:
    HWND window_;
    std::vector<char> letters_;
};

}  // namespace kj::win32
