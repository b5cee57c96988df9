#pragma once

// A drive list: a drop-down list drawn from the form's drive list. The
// drive the user picks goes to the model, and whether the drop-down is
// open, which the form never changes under the user.

#include "form/drive_list_model.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class DriveList {
  public:
    DriveList(HWND parent, int id, form::DriveListModel& model);
    DriveList(const DriveList&) = delete;
    DriveList& operator=(const DriveList&) = delete;

    HWND window() const { return window_; }
    // A notification of the combo box (CBN_...).
    void Notified(int code);
    // Places the closed list, in pixels, its row sized to fill that height;
    // the open list reaches some rows below it.
    void Place(int left, int top, int width, int height);

  private:
    void Show(bool entries_changed);

    HWND window_;
    form::DriveListModel& model_;
};

}  // namespace kj::win32
