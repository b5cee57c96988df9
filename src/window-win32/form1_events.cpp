// Form1's events go to the form model; what the model tells the window is
// drawn here, as are the window's own matters: the pointer, the focus on
// return and the dots per inch.

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "window-win32/batch_dialog.h"
#include "window-win32/container.h"
#include "window-win32/control_ids.h"
#include "window-win32/form1.h"
#include "window-win32/wide_text.h"

namespace kj::win32 {

using form::DroppedPath;
using form::DropSide;
using form::FormFocus;
using form::Side;

namespace {

// The length leaves out the terminating null, so the buffer gets one element more, and the final
// resize drops it again: five letters need six elements and end as a string of five. An empty
// text, or a failed copy, gives an empty string.
std::wstring WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

// A key or a click, in the window or on its frame.
bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// Index 0xFFFFFFFF asks for the number of paths instead of a path. Each path is then asked for
// twice, first for its length without the null and then for its text. The handle stays open;
// OnDrop releases it.
std::vector<std::filesystem::path> DroppedPaths(HDROP drop) {
    std::vector<std::filesystem::path> paths;
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        ::DragQueryFileW(drop, i, path.data(), length + 1);
        path.resize(length);
        paths.emplace_back(path);
    }
    return paths;
}

}  // namespace

// The form's pointer arrives with WM_NCCREATE and is kept in the window's user data, where later
// messages find it. A message that comes before that, or after WM_NCDESTROY has cleared it, finds
// null and gets the default handling. window_ is set here because Handle already uses it while the
// window is still being created.
LRESULT CALLBACK Form1::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* form = static_cast<Form1*>(create->lpCreateParams);
        form->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form1*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        // The window goes before the form; the form then has none to destroy.
        form->window_ = nullptr;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    // Nothing may be thrown through the system's code that called this.
    try {
        return form->Handle(message, wparam, lparam);
    } catch (...) {
        ::PostQuitMessage(form->unexpected_end_.Report());
        // The quit message carries Report's result to the message loop, which returns it as the
        // program's exit code.
        return 0;
    }
}

LRESULT Form1::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_DRAWITEM: {
            // The lists are the window's only controls it draws itself.
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            ListOf(static_cast<int>(item->CtlID)).Draw(*item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
            return OnStaticColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        case kBareMouseMove:
            model_.BackgroundCrossed();
            return 0;
        case kPathsDropped:
            OnDrop(reinterpret_cast<HDROP>(wparam), static_cast<int>(lparam));
            return 0;
        case WM_TIMER:
        case WM_DEVICECHANGE: {
            const bool held = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 ||
                              (::GetKeyState(VK_RBUTTON) & 0x8000) != 0 ||
                              (::GetKeyState(VK_MBUTTON) & 0x8000) != 0;
            model_.Look(held);
            break;
        }
        case WM_SETCURSOR:
            if (busy_pointer_) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus != nullptr && ::IsChild(window_, focus)) focus_ = focus;
            } else {
                if (focus_ != nullptr) {
                    ::SetFocus(focus_);
                    return 0;
                }
            }
            break;
        case WM_DPICHANGED: {
            Layout(HIWORD(wparam));
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            ::SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // During a batch the form closes once the batch has stopped.
            if (model_.CloseRequested()) ::DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, wparam, lparam);
}

bool Form1::TakeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    const HWND focus = ::GetFocus();
    if (focus == execute_button_ || focus == exit_button_) {
        ::SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    for (RowListView* list : {destination_folder_list_.get(), source_folder_list_.get()}) {
        if (focus == list->window()) {
            list->OpenHighlighted();
            return true;
        }
    }
    return false;
}

void Form1::OnCommand(int id, int code) {
    switch (id) {
        case kCommand1:
            if (code == BN_CLICKED) model_.Execute();
            break;
        case kCommand2:
            if (code == BN_CLICKED && model_.CloseRequested()) ::DestroyWindow(window_);
            break;
        case kDrive1:
            destination_drive_list_->Notified(code);
            break;
        case kDrive2:
            source_drive_list_->Notified(code);
            break;
        case kDir1:
        case kDir2:
        case kFile1:
            ListOf(id).Notified(code);
            break;
        default:
            break;
    }
}

void Form1::OnDrop(HDROP drop, int target) {
    const std::vector<std::filesystem::path> paths = DroppedPaths(drop);
    ::DragFinish(drop);
    const bool source = target == kFrame2;
    const std::optional<DroppedPath> taken =
        form::TakeDrop(drives_, paths, source ? DropSide::Source : DropSide::Destination);
    if (taken) model_.Drop(source ? Side::Source : Side::Destination, *taken);
}

LRESULT Form1::OnStaticColour(HDC dc, HWND control) {
    if (control == source_box_->window()) return source_box_->Colour(dc);
    if (control == destination_label_ || control == source_label_ || control == status_line_) {
        ::SetBkColor(dc, RGB(192, 192, 192));
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(grey_);
    }
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(control));
}

RowListView& Form1::ListOf(int id) {
    if (id == kDir1) return *destination_folder_list_;
    return id == kDir2 ? *source_folder_list_ : *destination_file_list_;
}

// FormView.

std::u16string Form1::DestinationBoxText() const {
    return FromWide(WindowText(destination_box_));
}

void Form1::SetBoxText(Side side, const std::u16string& text) {
    if (side == Side::Source) {
        source_box_->SetText(Wide(text));
    } else {
        ::SetWindowTextW(destination_box_, Wide(text).c_str());
    }
}

void Form1::SetStatusText(const std::u16string& text) {
    // A static control breaks its lines at CR LF.
    ::SetWindowTextW(status_line_, WithCrLf(text).c_str());
    // The conversion runs on this thread: the text shows before it starts.
    ::UpdateWindow(status_line_);
}

bool Form1::FitsStatusLine(std::u16string_view line) const {
    RECT room{};
    ::GetClientRect(status_line_, &room);
    HDC dc = ::GetDC(status_line_);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(status_line_, WM_GETFONT, 0, 0));
    HGDIOBJ was = ::SelectObject(dc, font);
    SIZE size{};
    const std::wstring text = Wide(line);
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, was);
    ::ReleaseDC(status_line_, dc);
    return size.cx <= room.right - room.left;
}

void Form1::SetFocus(FormFocus focus) {
    switch (focus) {
        case FormFocus::DestinationFolderList:
            // focus_ is set too, so that an activation finds this list even when no deactivation
            // has recorded a control yet.
            focus_ = destination_folder_list_->window();
            ::SetFocus(focus_);
            break;
        // The selection from 0 to -1 is the whole text, so typing replaces it.
        case FormFocus::DestinationBoxAllSelected:
            ::SetFocus(destination_box_);
            ::SendMessageW(destination_box_, EM_SETSEL, 0, -1);
            break;
        case FormFocus::SourceFolderList:
            ::SetFocus(source_folder_list_->window());
            break;
    }
}

void Form1::SetPointer(Pointer pointer) {
    const bool busy = pointer == Pointer::Busy;
    // The pointer is set at once because WM_SETCURSOR may not come until the mouse moves; the flag
    // then keeps it through later moves.
    if (busy == busy_pointer_) return;
    busy_pointer_ = busy;
    ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Form1::WaitFor(const std::function<void()>& work) {
    std::exception_ptr failure;
    const HANDLE ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (ended == nullptr) {
        work();
        return;
    }
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        ::SetEvent(ended);
    });
    // The window paints and its timers run; keys and clicks are passed over.
    int quit = -1;
    while (::MsgWaitForMultipleObjects(1, &ended, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = static_cast<int>(message.wParam);
                continue;
            }
            if (IsInput(message.message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    worker.join();
    ::CloseHandle(ended);
    if (quit >= 0) ::PostQuitMessage(quit);
    if (failure) std::rethrow_exception(failure);
}

void Form1::ShowBatch(form::BatchDialogModel& batch) {
    BatchDialog dialog(window_, batch, font_face_);
    dialog.Run();
}

void Form1::CloseForm() {
    ::DestroyWindow(window_);
}

}  // namespace kj::win32
