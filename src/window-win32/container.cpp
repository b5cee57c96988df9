/*
 * Runs the grey child windows that group other controls and sends what happens in them to the
 * top-level window. Create allocates a ContainerState and hands it through CreateWindowExW to
 * Procedure, which stores it as the window's user data and frees it when the window goes. Each
 * message then starts by fetching that state, and painting uses its brush, font and framed flag.
 * Register must run before Create, which names the class it registers.
 */
#include "window-win32/container.h"

#include <string>

namespace kj::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KalvorJudgeContainer";

// Made by Create and deleted in WM_NCDESTROY. The brush and the font are borrowed: neither is
// deleted here, so both must outlive their use by the window.
struct ContainerState {
    bool framed;
    HBRUSH grey;
    HFONT font = nullptr;
};

ContainerState* StateOf(HWND window) {
    return reinterpret_cast<ContainerState*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// GA_ROOT climbs the whole parent chain, so a frame inside the panel reaches the top-level window
// in one step.
HWND MainWindow(HWND window) {
    return ::GetAncestor(window, GA_ROOT);
}

void PaintFrame(HWND window, HDC dc, const ContainerState& state) {
    RECT area;
    ::GetClientRect(window, &area);
    const HGDIOBJ old_font =
        ::SelectObject(dc, state.font ? state.font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // The border runs through the middle of the caption's line.
    RECT border = area;
    border.top += metrics.tmHeight / 2;
    ::DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    const int length = ::GetWindowTextLengthW(window);
    // The caption is drawn opaque in the grey of Form1's brush, blotting out the border behind it;
    // without a caption the border stays whole.
    if (length > 0) {
        std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
        ::GetWindowTextW(window, caption.data(), length + 1);
        caption.resize(static_cast<std::size_t>(length));
        ::SetBkMode(dc, OPAQUE);
        ::SetBkColor(dc, RGB(192, 192, 192));
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        const int margin = metrics.tmAveCharWidth;
        // A blank either side keeps the border off the caption's ink.
        const std::wstring shown = L" " + caption + L" ";
        ::TextOutW(dc, margin, 0, shown.c_str(), static_cast<int>(shown.size()));
    }
    ::SelectObject(dc, old_font);
}

// True where no visible child lies under the point. Disabled children still count as children,
// which matters because Windows gives their mouse messages to the parent. The casts to short keep
// negative coordinates negative.
bool IsBare(HWND panel, LPARAM lparam) {
    const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    return ::ChildWindowFromPointEx(panel, point, CWP_SKIPINVISIBLE) == panel;
}

LRESULT CALLBACK DropForwarder(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_DROPFILES) {
        return ::SendMessageW(MainWindow(box), kPathsDropped, wparam, ::GetDlgCtrlID(box));
    }
    return ::DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace

void Container::Register(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    if (::GetClassInfoExW(instance, kClassName, &window_class)) return;
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = Procedure;
    window_class.hInstance = instance;
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    ::RegisterClassExW(&window_class);
}

// The window owns the new state from WM_NCCREATE on. A null caption makes the bare panel; an empty
// but non-null one would still make a frame. The size stays zero until the caller places the
// window.
HWND Container::Create(HWND parent, int id, const wchar_t* caption, HBRUSH grey) {
    auto* state = new ContainerState{caption != nullptr, grey};
    const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // Tab and the arrow keys go through the controls inside it.
    return ::CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, caption ? caption : L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, state);
}

LRESULT CALLBACK Container::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    ContainerState* state = StateOf(window);
    switch (message) {
        // Goes on to DefWindowProcW, whose TRUE lets the creation continue and which stores the
        // caption that PaintFrame reads later.
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            ::SetWindowLongPtrW(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_NCDESTROY:
            delete state;
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        case WM_SETFONT:
            if (state) state->font = reinterpret_cast<HFONT>(wparam);
            if (LOWORD(lparam)) ::InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state ? state->font : nullptr);
        case WM_ERASEBKGND: {
            RECT area;
            ::GetClientRect(window, &area);
            ::FillRect(reinterpret_cast<HDC>(wparam), &area, state->grey);
            return 1;
        }
        // BeginPaint and EndPaint run for the bare panel too: without them the area would stay
        // invalid and WM_PAINT would keep coming.
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(window, &paint);
            if (state && state->framed) PaintFrame(window, dc, *state);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_SETTEXT: {
            const LRESULT result = ::DefWindowProcW(window, message, wparam, lparam);
            ::InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case WM_MOUSEMOVE:
            if (state && !state->framed && IsBare(window, lparam)) {
                ::SendMessageW(MainWindow(window), kBareMouseMove, 0, 0);
            }
            return 0;
        case WM_DROPFILES:
            return ::SendMessageW(MainWindow(window), kPathsDropped, wparam,
                                  ::GetDlgCtrlID(window));
        // The main window's answer goes back to the sender, since the WM_CTLCOLOR messages return
        // the brush to paint with.
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            return ::SendMessageW(MainWindow(window), message, wparam, lparam);
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

void ForwardDrops(HWND box) {
    ::SetWindowSubclass(box, DropForwarder, 0, 0);
    ::DragAcceptFiles(box, TRUE);
}

}  // namespace kj::win32
