#include "window-win32/drive_list.h"

#include <algorithm>

#include "window-win32/wide_text.h"

namespace kj::win32 {
namespace {

// Rows of the open list below the closed one.
constexpr int kOpenRows = 8;

}  // namespace

DriveList::DriveList(HWND parent, int id, form::DriveListModel& model)
    : window_(::CreateWindowExW(
          0, L"COMBOBOX", L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | CBS_DROPDOWNLIST, 0,
          0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr)),
      model_(model) {
    model_.OnShown([this](bool entries_changed) { Show(entries_changed); });
}

void DriveList::Show(bool entries_changed) {
    if (entries_changed) {
        ::SendMessageW(window_, CB_RESETCONTENT, 0, 0);
        for (const form::DriveEntry& entry : model_.Entries()) {
            ::SendMessageW(window_, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(Wide(entry.text).c_str()));
        }
    }
    ::SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(model_.ShownEntry()), 0);
}

void DriveList::Notified(int code) {
    if (code == CBN_SELCHANGE) {
        model_.Choose(static_cast<int>(::SendMessageW(window_, CB_GETCURSEL, 0, 0)));
    } else if (code == CBN_DROPDOWN) {
        model_.SetOpen(true);
    } else if (code == CBN_CLOSEUP) {
        model_.SetOpen(false);
    }
}

void DriveList::Place(int left, int top, int width, int height) {
    // The closed list fills its height: the selection field's row is that
    // height less the field's border.
    const int border = 2 * ::GetSystemMetrics(SM_CYEDGE) + 2;
    ::SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   std::max(1, height - border));
    // A drop-down's window height includes its open part. With a height of 21, a border of 6 and
    // rows of 15 pixels, the window becomes 21 + 120 + 6 = 147 high.
    const int row = static_cast<int>(::SendMessageW(window_, CB_GETITEMHEIGHT, 0, 0));
    ::MoveWindow(window_, left, top, width, height + kOpenRows * row + border, TRUE);
}

}  // namespace kj::win32
