/*
 * Fills a drop-down list with drives and translates between its rows and drive letters. Fill adds
 * one row and one element of letters_ for each drive, so row i of the box is letters_[i]; Letter
 * and ShowQuietly depend on that match. drives_ keeps the table as it was at construction, and
 * ListDrivesThere picks from it the drives to show.
 */
#include "window-win32/drive_list.h"

#include <algorithm>
#include <string>

#include "platform/win32/windows_support.h"

namespace kj::win32 {
namespace {

// Rows of the open list below the closed one.
constexpr int kOpenRows = 8;

// For the letter 'C' and the label DATA this gives "c: [DATA]"; when the volume cannot be read or
// has no label, "c:".
std::wstring EntryText(const Drive& drive) {
    const wchar_t lower = static_cast<wchar_t>(drive.letter - 'A' + 'a');
    std::wstring text = {lower, L':'};
    wchar_t label[MAX_PATH + 1] = {};
    // A drive without a medium fails at once rather than asking for one.
    QuietDriveErrors quiet;
    if (::GetVolumeInformationW(drive.root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                nullptr, 0) &&
        label[0] != L'\0') {
        text += L" [";
        text += label;
        text += L"]";
    }
    return text;
}

}  // namespace

DriveList::DriveList(HWND parent, int id, const Drives& drives)
    : window_(::CreateWindowExW(
          0, L"COMBOBOX", L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | CBS_DROPDOWNLIST, 0,
          0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr)) {
    drives_.assign(drives.table().begin(), drives.table().end());
    Fill(drives_);
}

void DriveList::Fill(const std::vector<Drive>& entries) {
    // Read before the reset, which clears the selection; afterwards the letter finds its row again
    // even if that has moved.
    const char shown = Letter();
    ::SendMessageW(window_, CB_RESETCONTENT, 0, 0);
    letters_.clear();
    for (const Drive& drive : entries) {
        letters_.push_back(drive.letter);
        ::SendMessageW(window_, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(EntryText(drive).c_str()));
    }
    if (shown != '\0') ShowQuietly(shown);
}

void DriveList::ListDrivesThere() {
    if (::SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0)) return;
    const char shown = Letter();
    std::vector<Drive> there;
    for (const Drive& drive : drives_) {
        // The selected drive stays listed even when it has gone, so that the selection is not
        // lost.
        if (drive.letter == shown || ::GetDriveTypeW(drive.root.c_str()) != DRIVE_NO_ROOT_DIR) {
            there.push_back(drive);
        }
    }
    // The four-iterator form compares the lengths too. An unchanged list is not refilled, which
    // spares it the label reads.
    const bool same =
        std::equal(there.begin(), there.end(), letters_.begin(), letters_.end(),
                   [](const Drive& drive, char letter) { return drive.letter == letter; });
    if (!same) Fill(there);
}

char DriveList::Letter() const {
    const LRESULT index = ::SendMessageW(window_, CB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= letters_.size()) return '\0';
    return letters_[static_cast<std::size_t>(index)];
}

void DriveList::ShowQuietly(char letter) {
    const auto found = std::find(letters_.begin(), letters_.end(), letter);
    // An index of -1 clears the selection, so a letter not listed shows an empty field.
    const WPARAM index = found == letters_.end() ? static_cast<WPARAM>(-1)
                                                 : static_cast<WPARAM>(found - letters_.begin());
    ::SendMessageW(window_, CB_SETCURSEL, index, 0);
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
