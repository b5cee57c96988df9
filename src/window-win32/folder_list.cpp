/*
 * Keeps a list box of folders in step with a chosen folder and raises the Change event. User
 * choices and SetFolder both pass through MoveTo, which checks the folder, refills the box if it
 * is to be opened and then highlights it. folder_ is the chosen folder while opened_ is the one
 * whose subfolders are listed; they differ after the highlight moves without opening. Row i of the
 * box is entries_[i], which Draw and the highlight methods rely on.
 */
#include "window-win32/folder_list.h"

#include "platform/file_system.h"
#include "platform/folder_paths.h"

namespace kj::win32 {
namespace {

namespace fs = std::filesystem;

// Two folders that each lie under the other are the same one, so the comparison follows IsUnder's
// rules for paths.
bool SameFolder(const fs::path& a, const fs::path& b) {
    return IsUnder(a, b) && IsUnder(b, a);
}

// A small folder: a tab on its top edge; an open folder (on the way down to
// the list's folder) is drawn pale.
void DrawFolderGlyph(HDC dc, int left, int top, int size, bool open) {
    const HBRUSH fill = ::CreateSolidBrush(open ? RGB(255, 236, 160) : RGB(240, 200, 80));
    const HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(150, 110, 20));
    // The DC's own objects go back in before the new ones are deleted, as a pen or brush must not
    // be deleted while selected.
    const HGDIOBJ old_brush = ::SelectObject(dc, fill);
    const HGDIOBJ old_pen = ::SelectObject(dc, edge);
    const int tab = size / 4;
    ::Rectangle(dc, left, top + tab / 2, left + size / 2, top + tab + 1);
    ::Rectangle(dc, left, top + tab, left + size, top + size - tab / 2);
    ::SelectObject(dc, old_brush);
    ::SelectObject(dc, old_pen);
    ::DeleteObject(fill);
    ::DeleteObject(edge);
}

}  // namespace

// Keeps a reference to the drives, which must outlive the list.
FolderList::FolderList(HWND parent, int id, const Drives& drives)
    : window_(::CreateWindowExW(
          WS_EX_CLIENTEDGE, L"LISTBOX", L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
          0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr)),
      drives_(drives) {}

bool FolderList::SetFolder(const fs::path& folder) {
    return MoveTo(folder, true, false);
}

bool FolderList::MoveTo(const fs::path& folder, bool open, bool chosen) {
    // A path of its own is needed: the argument may refer into entries_, which Fill replaces.
    const fs::path normal = NormalFolder(folder);
    if (!CanListFolder(normal) || !drives_.DriveHolding(normal)) return false;
    // Must be compared before folder_ takes the new value. SetFolder to the folder already shown
    // raises no event, while a user's choice of it does.
    const bool changes = !SameFolder(normal, folder_);
    folder_ = normal;
    if (open) Fill(folder_);
    HighlightFolder();
    if ((changes || chosen) && on_change_) on_change_();
    return true;
}

void FolderList::Fill(const fs::path& opened) {
    opened_ = opened;
    const std::optional<Drive> drive = drives_.DriveHolding(opened_);
    entries_ =
        drive ? FolderEntries(NormalFolder(drive->root), opened_) : std::vector<FolderEntry>{};
    // A list read again keeps its scrolling; a folder opened is brought into view.
    const LRESULT top = ::SendMessageW(window_, LB_GETTOPINDEX, 0, 0);
    ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window_, LB_RESETCONTENT, 0, 0);
    for (const FolderEntry& entry : entries_) {
        ::SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name.c_str()));
    }
    ::SendMessageW(window_, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window_, nullptr, TRUE);
}

void FolderList::Refresh() {
    // An opened folder that can no longer be listed keeps its old rows.
    if (!opened_.empty() && CanListFolder(opened_)) Fill(opened_);
    HighlightFolder();
}

// LB_SETCURSEL sends no LBN_SELCHANGE, so this does not lead back to HighlightMoved. When folder_
// is not among the rows, the highlight is removed.
void FolderList::HighlightFolder() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (SameFolder(entries_[i].folder, folder_)) {
            ::SendMessageW(window_, LB_SETCURSEL, i, 0);
            return;
        }
    }
    ::SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void FolderList::HighlightMoved() {
    const LRESULT index = ::SendMessageW(window_, LB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    // A folder that cannot be listed is not chosen. It has gone: the list is
    // read again without it, so that the next key passes on to a neighbour.
    if (!MoveTo(entries_[static_cast<std::size_t>(index)].folder, false, true)) Refresh();
}

void FolderList::OpenHighlighted() {
    const LRESULT index = ::SendMessageW(window_, LB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    if (!MoveTo(entries_[static_cast<std::size_t>(index)].folder, true, true)) Refresh();
}

void FolderList::SetRowHeight(int pixels) {
    ::SendMessageW(window_, LB_SETITEMHEIGHT, 0, pixels);
}

void FolderList::Draw(const DRAWITEMSTRUCT& item) const {
    // An empty box that has the focus asks for item -1.
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= entries_.size()) return;
    const FolderEntry& entry = entries_[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const HDC dc = item.hDC;
    ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int glyph = height - 4;
    const int indent = glyph * 3 / 4;
    // In a row 20 pixels high the glyph is 16 and the indent 12, so with the item's left edge at 0
    // a level 2 glyph starts at 26 and its text at 45.
    int left = item.rcItem.left + 2 + entry.level * indent;
    DrawFolderGlyph(dc, left, item.rcItem.top + 2, glyph, entry.on_the_way);
    left += glyph + 3;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left = left;
    ::DrawTextW(dc, entry.name.c_str(), static_cast<int>(entry.name.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace kj::win32
