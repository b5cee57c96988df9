// The events of Form1: the lists keep the two path boxes and the current
// drive and folder in step; Execute, Exit, the background, drops, the
// pointer and the window's dots per inch.

#include <string>
#include <vector>

#include "form/form_events.h"
#include "platform/file_system.h"
#include "window-win32/container.h"
#include "window-win32/control_ids.h"
#include "window-win32/form1.h"
#include "window-win32/wide_text.h"

namespace kj::win32 {
namespace {

std::wstring WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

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
    return form->Handle(message, wparam, lparam);
}

LRESULT Form1::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            if (item->CtlID == kDir1) destination_folders_->Draw(*item);
            if (item->CtlID == kDir2) source_folders_->Draw(*item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
            return OnStaticColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        case kBareMouseMove:
            BackgroundMouseMoved(*this, conversion_done_);
            return 0;
        case kPathsDropped:
            OnDrop(reinterpret_cast<HDROP>(wparam), static_cast<int>(lparam));
            return 0;
        case WM_TIMER:
        case WM_DEVICECHANGE:
            CheckFolders();
            break;
        case WM_SETCURSOR:
            if (hourglass_shown_) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus != nullptr && ::IsChild(window_, focus)) focus_ = focus;
            } else {
                // Back from Explorer or elsewhere, where folders and files may
                // have been made or removed.
                RefreshLists();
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
            ::DestroyWindow(window_);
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
    for (FolderList* list : {destination_folders_.get(), source_folders_.get()}) {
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
            if (code == BN_CLICKED) {
                ExecuteCommand(*this, boxes_, drives_, conversion_done_);
                // The judgement file, and any folder made for it, show at once.
                RefreshLists();
            }
            break;
        case kCommand2:
            if (code == BN_CLICKED) ::DestroyWindow(window_);
            break;
        case kDrive1:
            if (code == CBN_SELCHANGE) DriveChosen(drives_, *destination_lists_);
            break;
        case kDrive2:
            if (code == CBN_SELCHANGE) DriveChosen(drives_, *source_lists_);
            break;
        case kDir1:
        case kDir2: {
            FolderList& list = id == kDir1 ? *destination_folders_ : *source_folders_;
            if (code == LBN_SELCHANGE) list.HighlightMoved();
            if (code == LBN_DBLCLK) list.OpenHighlighted();
            break;
        }
        default:
            break;
    }
}

void Form1::OnDestinationFolderChosen() {
    destination_files_->SetFolder(destination_folders_->Folder());
    ::SetWindowTextW(destination_edit_,
                     Wide(FolderBoxText(drives_, destination_folders_->Folder())).c_str());
    FolderChosen(drives_, destination_folders_->Folder());
}

void Form1::OnSourceFolderChosen() {
    ::SetWindowTextW(source_edit_, Wide(FolderBoxText(drives_, source_folders_->Folder())).c_str());
    FolderChosen(drives_, source_folders_->Folder());
}

void Form1::OnDrop(HDROP drop, int target) {
    const std::vector<std::filesystem::path> paths = DroppedPaths(drop);
    ::DragFinish(drop);
    const bool source = target == kFrame2;
    const std::optional<DroppedPath> taken =
        TakeDrop(drives_, paths, source ? DropSide::Source : DropSide::Destination);
    if (!taken) return;
    Win32DriveFolderLists& lists = source ? *source_lists_ : *destination_lists_;
    Drop(drives_, lists, *taken, [this](const std::u16string& text) {
        ::SetWindowTextW(destination_edit_, Wide(text).c_str());
    });
}

void Form1::CheckFolders() {
    // A folder deleted or a medium taken out under a list: the shared rule
    // moves the list, and its drive list, path box and file list follow.
    for (Win32DriveFolderLists* lists : {destination_lists_.get(), source_lists_.get()}) {
        if (!CanListFolder(lists->Folder())) FolderGone(drives_, *lists);
    }
}

void Form1::RefreshLists() {
    destination_folders_->Refresh();
    source_folders_->Refresh();
    destination_files_->SetFolder(destination_folders_->Folder());
}

LRESULT Form1::OnStaticColour(HDC dc, HWND control) {
    if (control == destination_label_ || control == source_label_ || control == status_label_) {
        ::SetBkColor(dc, RGB(192, 192, 192));
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(grey_);
    }
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(control));
}

// ExecuteView.

std::u16string Form1::DestinationText() const {
    return FromWide(WindowText(destination_edit_));
}

std::u16string Form1::SourceText() const {
    return FromWide(WindowText(source_edit_));
}

void Form1::SetStatusText(const std::u16string& text) {
    ::SetWindowTextW(status_label_, Wide(text).c_str());
    // The conversion runs on this thread: the text shows before it starts.
    ::UpdateWindow(status_label_);
}

void Form1::FocusDestinationWithAllSelected() {
    ::SetFocus(destination_edit_);
    ::SendMessageW(destination_edit_, EM_SETSEL, 0, -1);
}

void Form1::FocusSourceFolderList() {
    ::SetFocus(source_folders_->window());
}

void Form1::SetPointer(int pointer) {
    const bool wait = pointer == kPointerHourglass;
    if (wait == hourglass_shown_) return;
    hourglass_shown_ = wait;
    ::SetCursor(::LoadCursorW(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}

}  // namespace kj::win32
