#include "window-win32/batch_dialog.h"

#include <algorithm>
#include <cstring>

#include "form/batch_layout.h"
#include "window-win32/accessible_names.h"
#include "window-win32/dpi.h"
#include "window-win32/wide_text.h"
#include "window-win32/window_font.h"
#include "wording/batch_window_texts.h"

namespace kj::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KalvorJudgeBatch";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr UINT_PTR kPollTimer = 1;
// Shows the dialog once it is made, as an event of its own: making a window
// and drawing it are each a step, and the window's other events come
// between them.
constexpr UINT_PTR kShowTimer = 2;

// The dialog's controls, numbered from 2000 in their roles' order; 1 and 2
// are the dialog manager's OK and Cancel.
constexpr int IdOf(form::BatchControl role) {
    return 2000 + static_cast<int>(role);
}

void RegisterDialog(WNDPROC procedure) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    if (::GetClassInfoExW(instance, kClassName, &window_class)) return;
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kClassName;
    ::RegisterClassExW(&window_class);
}

void SetText(HWND control, const std::u16string& text) {
    ::SetWindowTextW(control, Wide(text).c_str());
}

}  // namespace

BatchDialog::BatchDialog(HWND owner, form::BatchDialogModel& batch, const std::wstring& font_face)
    : owner_(owner), batch_(batch), font_face_(font_face) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    RegisterDialog(Procedure);
    window_ = ::CreateWindowExW(kExStyle, kClassName, Wide(kBatchDialogTitle).c_str(), kStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner_, nullptr,
                                ::GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return;
    CreateControls();
    Layout();
}

BatchDialog::~BatchDialog() {
    if (window_ != nullptr) {
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
    if (font_ != nullptr) ::DeleteObject(font_);
}

LRESULT CALLBACK BatchDialog::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* dialog = static_cast<BatchDialog*>(
            reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        dialog->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
    }
    auto* dialog = reinterpret_cast<BatchDialog*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (dialog == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
    return dialog->Handle(message, wparam, lparam);
}

LRESULT BatchDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_TIMER:
            if (wparam == kShowTimer) {
                ::KillTimer(window_, kShowTimer);
                Show();
            } else {
                batch_.Poll();
            }
            return 0;
        case WM_COMMAND:
            if (HIWORD(wparam) == BN_CLICKED) OnCommand(LOWORD(wparam));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lparam), lparam);
        case WM_CLOSE:
            batch_.CloseRequested();
            return 0;
        default:
            return ::DefWindowProcW(window_, message, wparam, lparam);
    }
}

void BatchDialog::CreateControls() {
    using enum form::BatchControl;
    const auto child = [this](form::BatchControl role, const wchar_t* kind, DWORD style,
                              DWORD ex_style = 0) {
        const form::BatchControlLayout& layout = form::BatchLayoutOf(role);
        const HWND control = ::CreateWindowExW(
            ex_style, kind, Wide(layout.caption).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(role))), nullptr, nullptr);
        places_.emplace_back(control, layout.place);
        if (const std::u16string name = form::BatchAccessibleName(role); !name.empty()) {
            NameForScreenReaders(control, Wide(name), L"");
        }
        return control;
    };
    heading_ = child(Heading, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    list_ = child(Rows, WC_LISTVIEWW,
                  WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                  WS_EX_CLIENTEDGE);
    ::SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
    progress_ = child(ProgressBar, PROGRESS_CLASSW, 0);
    count_ = child(Count, L"STATIC", SS_RIGHT | SS_NOPREFIX);
    status_ = child(Summary, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    copy_ = child(CopyButton, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    stop_ = child(StopButton, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    close_ = child(CloseButton, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    SetText(heading_, batch_.Heading());
    ::SendMessageW(list_, LVM_SETITEMCOUNT, batch_.Rows().size(), 0);
}

void BatchDialog::Layout() {
    dpi_ = WindowDpi(owner_);
    if (font_ != nullptr) ::DeleteObject(font_);
    font_ = CreateWindowFont(font_face_, dpi_);
    const auto pixels = [this](int twips) { return TwipsToPixels(twips, dpi_); };
    for (const auto& [control, place] : places_) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        ::MoveWindow(control, pixels(place.left), pixels(place.top), pixels(place.width),
                     pixels(place.height), FALSE);
    }
    const auto columns = form::BatchColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::wstring caption = Wide(columns[c].caption);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = caption.data();
        column.cx = pixels(columns[c].width);
        column.iSubItem = static_cast<int>(c);
        ::SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    // Centred over the form.
    const RECT outer =
        OuterRect({0, 0, pixels(form::kBatchWidthTwips), pixels(form::kBatchHeightTwips)}, kStyle,
                  kExStyle, dpi_);
    RECT form{};
    ::GetWindowRect(owner_, &form);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    ::SetWindowPos(window_, nullptr, form.left + (form.right - form.left - width) / 2,
                   std::max(0L, form.top + (form.bottom - form.top - height) / 2), width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void BatchDialog::Run() {
    if (window_ == nullptr) return;
    // Modal: the form takes no input while the dialog shows, and paints.
    ::EnableWindow(owner_, FALSE);
    StateChanged();
    ::SetTimer(window_, kShowTimer, USER_TIMER_MINIMUM, nullptr);
    MSG message{};
    bool quit = false;
    while (!closed_) {
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // The program is ending: the batch stops, the dialog closes once
            // the sites in hand have ended, then the quit goes on.
            quit = true;
            batch_.CloseRequested();
            ::SetTimer(window_, kPollTimer, form::kBatchPollMilliseconds, nullptr);
            while (!closed_ && ::GetMessageW(&message, window_, 0, 0) > 0) {
                ::DispatchMessageW(&message);
            }
            break;
        }
        if (::IsDialogMessageW(window_, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::KillTimer(window_, kPollTimer);
    // The form is enabled before the dialog goes, so that it becomes active.
    ::EnableWindow(owner_, TRUE);
    ::ShowWindow(window_, SW_HIDE);
    ::SetActiveWindow(owner_);
    if (quit) ::PostQuitMessage(static_cast<int>(message.wParam));
}

void BatchDialog::Show() {
    ::ShowWindow(window_, SW_SHOW);
    // Drawn whole before the conversions begin: its first painting, the
    // longest the window does, then waits for no conversion.
    ::UpdateWindow(window_);
    ::SetFocus(list_);
    batch_.Start(*this);
    StateChanged();
    ::SetTimer(window_, kPollTimer, form::kBatchPollMilliseconds, nullptr);
}

void BatchDialog::OnCommand(int id) {
    using enum form::BatchControl;
    switch (id) {
        case IdOf(CopyButton):
            batch_.CopyFailures();
            break;
        case IdOf(StopButton):
            batch_.Stop();
            break;
        case IdOf(CloseButton):
        case IDCANCEL:  // Escape: the same as the close control
            batch_.CloseRequested();
            break;
        case IDOK:  // Enter: 閉じる once the batch has ended
            if (batch_.Ended()) batch_.CloseRequested();
            break;
        default:
            break;
    }
}

LRESULT BatchDialog::OnNotify(const NMHDR& header, LPARAM lparam) {
    if (header.hwndFrom != list_) return 0;
    const auto copy_into = [this](wchar_t* buffer, int size) {
        if (buffer == nullptr || size <= 0) return;
        const std::size_t length = std::min(cell_.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, cell_.data(), length * sizeof(wchar_t));
        buffer[length] = L'\0';
    };
    if (header.code == LVN_GETDISPINFOW) {
        auto& item = reinterpret_cast<NMLVDISPINFOW*>(lparam)->item;
        if ((item.mask & LVIF_TEXT) == 0) return 0;
        const auto row = static_cast<std::size_t>(item.iItem);
        if (row >= batch_.Rows().size()) return 0;
        cell_ =
            Wide(form::BatchCellText(batch_.Rows()[row], static_cast<std::size_t>(item.iSubItem)));
        copy_into(item.pszText, item.cchTextMax);
    } else if (header.code == LVN_GETINFOTIPW) {
        auto& tip = *reinterpret_cast<NMLVGETINFOTIPW*>(lparam);
        const auto row = static_cast<std::size_t>(tip.iItem);
        if (row >= batch_.Rows().size()) return 0;
        cell_ = Wide(form::BatchRowDetail(batch_.Rows()[row]));
        copy_into(tip.pszText, tip.cchTextMax);
    }
    return 0;
}

// BatchView.

void BatchDialog::RowsChanged(std::size_t first, std::size_t end) {
    ::SendMessageW(list_, LVM_REDRAWITEMS, first, end - 1);
}

void BatchDialog::StateChanged() {
    ::SendMessageW(progress_, PBM_SETRANGE32, 0, batch_.ProgressRange());
    ::SendMessageW(progress_, PBM_SETPOS, batch_.ProgressValue(), 0);
    SetText(count_, batch_.CountText());
    SetText(status_, batch_.StatusLine());
    ::EnableWindow(stop_, batch_.CanStop());
    ::EnableWindow(copy_, batch_.HasFailures());
    const bool ended = batch_.Ended();
    if (ended != (::IsWindowEnabled(close_) != FALSE)) {
        ::EnableWindow(close_, ended);
        if (ended) {
            ::SendMessageW(window_, DM_SETDEFID, IdOf(form::BatchControl::CloseButton), 0);
            ::SendMessageW(close_, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            ::SetFocus(close_);
        }
    }
}

void BatchDialog::Close() {
    closed_ = true;
}

void BatchDialog::CopyText(const std::u16string& text) {
    const std::wstring lines = WithCrLf(text);
    const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return;
    if (void* data = ::GlobalLock(memory)) {
        std::memcpy(data, lines.c_str(), bytes);
        ::GlobalUnlock(memory);
    }
    if (!::OpenClipboard(window_)) {
        ::GlobalFree(memory);
        return;
    }
    ::EmptyClipboard();
    if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
    ::CloseClipboard();
}

}  // namespace kj::win32
