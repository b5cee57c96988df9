#include "window-win32/row_list_view.h"

#include <string>

#include "text/middle_cut.h"
#include "window-win32/wide_text.h"

namespace kj::win32 {
namespace {

// A small folder: a tab on its top edge; an open folder (on the way down to
// the list's folder) is drawn pale.
void DrawFolderGlyph(HDC dc, int left, int top, int size, bool open) {
    const HBRUSH fill = ::CreateSolidBrush(open ? RGB(255, 236, 160) : RGB(240, 200, 80));
    const HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(150, 110, 20));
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

int WidthOf(HDC dc, std::u16string_view text) {
    const std::wstring wide = Wide(text);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

}  // namespace

RowListView::RowListView(HWND parent, int id, form::RowListModel& model, bool folders)
    : window_(::CreateWindowExW(
          WS_EX_CLIENTEDGE, L"LISTBOX", L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
          0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr)),
      tip_(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr)),
      model_(model),
      folders_(folders) {
    // One tool, the whole list: its text is the name of the row under the
    // pointer when that name is cut short, and none otherwise.
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = const_cast<wchar_t*>(L"");
    ::SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SetWindowSubclass(window_, Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    model_.OnShown([this](bool rows_changed) { Show(rows_changed); });
}

void RowListView::Show(bool rows_changed) {
    drawing_ = true;
    if (rows_changed) {
        ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(window_, LB_RESETCONTENT, 0, 0);
        // The names are kept by the list box too, for its search by the keys.
        for (const form::ListRow& row : model_.Rows()) {
            ::SendMessageW(window_, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(Wide(row.name).c_str()));
        }
        ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
        pointer_row_ = -2;  // the tooltip is asked again
    }
    ::SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(model_.Highlighted()), 0);
    ::SendMessageW(window_, LB_SETTOPINDEX, static_cast<WPARAM>(model_.Top()), 0);
    top_ = static_cast<int>(::SendMessageW(window_, LB_GETTOPINDEX, 0, 0));
    ::InvalidateRect(window_, nullptr, TRUE);
    drawing_ = false;
}

void RowListView::Notified(int code) {
    const int row = static_cast<int>(::SendMessageW(window_, LB_GETCURSEL, 0, 0));
    // A mouse button chooses its row itself (Handle): also the row the list
    // already shows, for which the list box tells nothing.
    const bool mouse = mouse_ || (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (code == LBN_SELCHANGE && !mouse && row >= 0) ChooseRow(row);
    if (code == LBN_DBLCLK && row >= 0) model_.Open(row);
}

void RowListView::ChooseRow(int row) {
    // The list box has scrolled the row into sight already.
    top_ = static_cast<int>(::SendMessageW(window_, LB_GETTOPINDEX, 0, 0));
    model_.ScrolledTo(top_);
    model_.Choose(row);
}

LRESULT CALLBACK RowListView::Subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, Subclass, 0);
        return ::DefSubclassProc(window, message, wparam, lparam);
    }
    return reinterpret_cast<RowListView*>(self)->Handle(message, wparam, lparam);
}

LRESULT RowListView::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    const bool button =
        message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK;
    mouse_ = button;
    const LRESULT result = ::DefSubclassProc(window_, message, wparam, lparam);
    mouse_ = false;
    if (message == WM_LBUTTONDOWN) {
        // A click chooses its row, the one already highlighted too.
        if (const int row = RowAt(lparam); row >= 0) ChooseRow(row);
    } else if (message == WM_LBUTTONUP) {
        // A drag with the button held chooses the row it ended on.
        const int row = static_cast<int>(::SendMessageW(window_, LB_GETCURSEL, 0, 0));
        if (row >= 0 && row != model_.Highlighted()) ChooseRow(row);
    } else if (message == WM_MOUSEMOVE) {
        if (!tracking_) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
            tracking_ = ::TrackMouseEvent(&track) != 0;
        }
        PointerOn(RowAt(lparam));
    } else if (message == WM_MOUSELEAVE) {
        tracking_ = false;
        PointerOn(-1);
    }
    // Scrolled by the bar, the wheel or the keys. The list box's own
    // messages scroll only when the window sends them, and asking the top
    // row is one of them: asked on each, every message would ask again.
    if (message >= LB_ADDSTRING && message <= LB_MSGMAX) return result;
    const int top = static_cast<int>(::SendMessageW(window_, LB_GETTOPINDEX, 0, 0));
    if (!drawing_ && top != top_) {
        top_ = top;
        model_.ScrolledTo(top);
    }
    return result;
}

int RowListView::RowAt(LPARAM point) const {
    const LRESULT found = ::SendMessageW(window_, LB_ITEMFROMPOINT, 0, point);
    if (HIWORD(found) != 0) return -1;  // below the last row
    const int row = LOWORD(found);
    return row < static_cast<int>(model_.Rows().size()) ? row : -1;
}

void RowListView::PointerOn(int row) {
    model_.PointerAt(row);
    if (row == pointer_row_) return;
    pointer_row_ = row;
    std::wstring text;
    if (row >= 0) {
        const form::ListRow& shown = model_.Rows()[static_cast<std::size_t>(row)];
        const std::wstring name = Wide(shown.name);
        const HDC dc = ::GetDC(window_);
        const HGDIOBJ previous =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window_, WM_GETFONT, 0, 0)));
        SIZE size{};
        ::GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
        ::SelectObject(dc, previous);
        ::ReleaseDC(window_, dc);
        RECT client{};
        ::GetClientRect(window_, &client);
        const int height = static_cast<int>(::SendMessageW(window_, LB_GETITEMHEIGHT, 0, 0));
        if (form::PlacesInRow(shown, height, folders_).text_left + size.cx > client.right) {
            text = name;
        }
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = text.data();
    ::SendMessageW(tip_, TTM_POP, 0, 0);
    ::SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void RowListView::SetRowHeight(int pixels) {
    ::SendMessageW(window_, LB_SETITEMHEIGHT, 0, pixels);
    RECT client{};
    ::GetClientRect(window_, &client);
    model_.SetPageRows(client.bottom / pixels);
}

void RowListView::Draw(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= model_.Rows().size()) {
        // An empty list shows that it has the keyboard too.
        if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
        return;
    }
    const form::ListRow& row = model_.Rows()[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const form::RowPlaces places =
        form::PlacesInRow(row, item.rcItem.bottom - item.rcItem.top, folders_);
    if (folders_) {
        DrawFolderGlyph(dc, item.rcItem.left + places.glyph_left, item.rcItem.top + 2,
                        places.glyph_size, row.open);
    }
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left += places.text_left;
    // A name too long gives up its middle and keeps its end, where the sites
    // of one survey differ. (The system's own middle ellipsis is not drawn
    // alike everywhere.)
    const int width = text.right - text.left;
    const std::wstring name =
        Wide(CutInMiddle(row.name, row.name.size(), [dc, width](std::u16string_view shown) {
            return WidthOf(dc, shown) <= width;
        }));
    ::DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace kj::win32
