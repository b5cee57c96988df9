#include "window-win32/shown_path_box.h"

namespace kj::win32 {
namespace {

LRESULT CALLBACK RefuseFocus(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR) {
    switch (message) {
        case WM_SETFOCUS: {
            // Given the focus all the same: it goes back where it came from.
            const auto previous = reinterpret_cast<HWND>(wparam);
            if (previous != nullptr && previous != box && ::IsWindow(previous)) {
                ::SetFocus(previous);
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_CONTEXTMENU:
            // Nothing to place a caret in, select or copy.
            return 0;
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(box, RefuseFocus, 0);
            break;
        default:
            break;
    }
    return ::DefSubclassProc(box, message, wparam, lparam);
}

TOOLINFOW ToolOf(HWND box, const std::wstring* text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(box);
    tool.uId = reinterpret_cast<UINT_PTR>(box);
    tool.lpszText = text != nullptr ? const_cast<wchar_t*>(text->c_str()) : nullptr;
    return tool;
}

}  // namespace

ShownPathBox::ShownPathBox(HWND box, HWND owner)
    : box_(box),
      tooltip_(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                 nullptr, nullptr)) {
    ::SetWindowSubclass(box_, RefuseFocus, 0, 0);
    const std::wstring empty;
    TOOLINFOW tool = ToolOf(box_, &empty);
    ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // A path longer than the screen is wide goes on over more lines.
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, ::GetSystemMetrics(SM_CXSCREEN) / 2);
}

void ShownPathBox::SetText(const std::wstring& text) {
    ::SetWindowTextW(box_, text.c_str());
    // The caret at the end brings the end into view: the folder chosen.
    const auto end = static_cast<WPARAM>(text.size());
    ::SendMessageW(box_, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(box_, EM_SCROLLCARET, 0, 0);
    TOOLINFOW tool = ToolOf(box_, &text);
    ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT ShownPathBox::Colour(HDC dc) const {
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace kj::win32
