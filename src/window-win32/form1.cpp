#include "window-win32/form1.h"

#include <algorithm>

#include "window-win32/accessible_names.h"
#include "window-win32/container.h"
#include "window-win32/control_ids.h"
#include "window-win32/dpi.h"
#include "window-win32/wide_text.h"
#include "window-win32/window_font.h"

namespace kj::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KalvorJudgeForm1";
// A fixed size, as the table lays it out: no sizing border, no maximise.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// How often the lists look at folders and drives that came or went, in
// milliseconds.
constexpr UINT kLookInterval = 1000;
constexpr UINT_PTR kLookTimer = 1;

// LR_SHARED leaves the icon to the system, so the program must not destroy it.
HICON ProgramIcon(HINSTANCE instance, int size_metric) {
    const int size = ::GetSystemMetrics(size_metric);
    return static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_SHARED));
}

void RegisterForm(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW window_class{};
    if (::GetClassInfoExW(instance, kClassName, &window_class)) return;
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hIcon = ProgramIcon(instance, SM_CXICON);
    window_class.hIconSm = ProgramIcon(instance, SM_CXSMICON);
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // The window's own background is the system's window background.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = kClassName;
    ::RegisterClassExW(&window_class);
}

std::wstring Caption(form::Control role) {
    return Wide(form::LayoutOf(role).caption);
}

}  // namespace

Form1::Form1(HINSTANCE instance, Drives& drives, MessageBoxes& boxes,
             const form::StartFolders& start, form::FolderKeeper* keeper)
    : drives_(drives),
      unexpected_end_(boxes),
      model_(*this, drives, boxes, keeper),
      grey_(::CreateSolidBrush(RGB(192, 192, 192))) {
    RegisterForm(instance, Procedure);
    Container::Register(instance);
    window_ =
        ::CreateWindowExW(0, kClassName, Wide(kApplicationTitle).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    if (window_ == nullptr) return;
    font_face_ = WindowFontFace();
    CreateControls();
    NameControls();
    Layout(WindowDpi(window_));
    ConnectEvents();
    AcceptDrops();
    Centre();
    model_.Load(start);
}

Form1::~Form1() {
    SetPointer(Pointer::Default);
    // With the user data cleared, messages sent during destruction find no Form1 there. Destroying
    // the window also destroys its children, and only then are the font and brush they use
    // deleted.
    if (window_ != nullptr) {
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
    if (font_ != nullptr) ::DeleteObject(font_);
    ::DeleteObject(grey_);
}

void Form1::Keep(HWND control, form::Control role, DriveList* drive_list) {
    places_.push_back({control, role, form::LayoutOf(role).place, drive_list});
}

HWND Form1::Child(HWND parent, const wchar_t* kind, int id, DWORD style, DWORD ex_style,
                  form::Control role) {
    const HWND control = ::CreateWindowExW(
        ex_style, kind, Caption(role).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0,
        0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    Keep(control, role);
    return control;
}

HWND Form1::Frame(HWND parent, int id, form::Control role) {
    const std::wstring caption = Caption(role);
    const HWND frame =
        Container::Create(parent, id, caption.empty() ? nullptr : caption.c_str(), grey_);
    Keep(frame, role);
    return frame;
}

void Form1::CreateControls() {
    using enum form::Control;
    // Children are made in the table's tab order: the dialog manager goes
    // through each container's controls in the order they were made. Frames,
    // labels, the background and the source box take no focus.
    background_ = Frame(window_, kPicture1, Background);

    form::DriveFolderLists& destination = model_.Lists(form::Side::Destination);
    destination_frame_ = Frame(background_, kFrame1, DestinationFrame);
    destination_folder_list_ =
        std::make_unique<RowListView>(destination_frame_, kDir1, destination.folder_list, true);
    Keep(destination_folder_list_->window(), DestinationFolderList);
    destination_drive_list_ =
        std::make_unique<DriveList>(destination_frame_, kDrive1, destination.drive_list);
    Keep(destination_drive_list_->window(), DestinationDriveList, destination_drive_list_.get());
    destination_file_list_ =
        std::make_unique<RowListView>(destination_frame_, kFile1, model_.Files(), false);
    Keep(destination_file_list_->window(), DestinationFileList);

    form::DriveFolderLists& source = model_.Lists(form::Side::Source);
    source_frame_ = Frame(background_, kFrame2, SourceFrame);
    source_folder_list_ =
        std::make_unique<RowListView>(source_frame_, kDir2, source.folder_list, true);
    Keep(source_folder_list_->window(), SourceFolderList);
    source_drive_list_ = std::make_unique<DriveList>(source_frame_, kDrive2, source.drive_list);
    Keep(source_drive_list_->window(), SourceDriveList, source_drive_list_.get());

    execute_button_ =
        Child(background_, L"BUTTON", kCommand1, WS_TABSTOP | BS_PUSHBUTTON, 0, ExecuteButton);
    exit_button_ =
        Child(background_, L"BUTTON", kCommand2, WS_TABSTOP | BS_PUSHBUTTON, 0, ExitButton);
    destination_box_ = Child(background_, L"EDIT", kText1, WS_TABSTOP | ES_AUTOHSCROLL,
                             WS_EX_CLIENTEDGE, DestinationBox);
    destination_label_ =
        Child(background_, L"STATIC", kLabel1, SS_LEFT | SS_NOPREFIX, 0, DestinationLabel);
    source_label_ = Child(background_, L"STATIC", kLabel2, SS_LEFT | SS_NOPREFIX, 0, SourceLabel);
    source_box_ = std::make_unique<ShownPathBox>(
        Child(background_, L"EDIT", kText2, ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
              SourceBox),
        window_);
    status_frame_ = Frame(background_, kFrame3, StatusFrame);
    status_line_ = Child(status_frame_, L"STATIC", kLabel3, SS_LEFT | SS_NOPREFIX, 0, StatusLine);
    // Each label reaches a little under its box; the box is drawn over it.
    ::SetWindowPos(destination_label_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(source_label_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Form1::NameControls() {
    for (const Placed& placed : places_) {
        const std::wstring name = Wide(form::AccessibleName(placed.role));
        const std::wstring description = Wide(form::AccessibleDescription(placed.role));
        if (name.empty() && description.empty()) continue;
        // The frames the window draws itself are groupings to a reader.
        const bool frame = placed.role == form::Control::DestinationFrame ||
                           placed.role == form::Control::SourceFrame ||
                           placed.role == form::Control::StatusFrame;
        NameForScreenReaders(placed.control, name, description, frame);
    }
}

void Form1::Layout(UINT dpi) {
    dpi_ = dpi;
    const HFONT old_font = font_;
    font_ = CreateWindowFont(font_face_, dpi);
    const auto pixels = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    for (const Placed& placed : places_) {
        ::SendMessageW(placed.control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        const TwipsRect& place = placed.place;
        if (placed.drive_list != nullptr) {
            placed.drive_list->Place(pixels(place.left), pixels(place.top), pixels(place.width),
                                     pixels(place.height));
        } else {
            ::MoveWindow(placed.control, pixels(place.left), pixels(place.top), pixels(place.width),
                         pixels(place.height), FALSE);
        }
    }
    // The rows of a list: the font's line and a little room.
    TEXTMETRICW metrics{};
    const HDC dc = ::GetDC(window_);
    const HGDIOBJ previous = ::SelectObject(dc, font_);
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window_, dc);
    for (RowListView* list : {destination_folder_list_.get(), destination_file_list_.get(),
                              source_folder_list_.get()}) {
        list->SetRowHeight(metrics.tmHeight + pixels(30));
    }
    PlaceStatusLine(metrics);
    for (HWND box : {destination_box_, source_box_->window()}) {
        ::SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(pixels(30), pixels(30)));
    }
    ::InvalidateRect(window_, nullptr, TRUE);
    if (old_font != nullptr) ::DeleteObject(old_font);
}

void Form1::PlaceStatusLine(const TEXTMETRICW& metrics) {
    // Within the table's place, the text's ink keeps a pixel clear of the
    // ink of the frame's caption, drawn on the frame's top line in the same
    // font (a line's ink begins below its internal leading), and of the
    // frame's bottom edge: the table's twips leave either too little room
    // in a tall font.
    const TwipsRect& place = form::LayoutOf(form::Control::StatusLine).place;
    const auto pixels = [this](int twips) { return TwipsToPixels(twips, dpi_); };
    RECT frame{};
    ::GetClientRect(status_frame_, &frame);
    const int gap = std::max(1, pixels(15));
    const int top = std::max(pixels(place.top),
                             static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading) + gap);
    const int bottom =
        std::min(pixels(place.top + place.height),
                 static_cast<int>(frame.bottom) - ::GetSystemMetrics(SM_CYEDGE) - gap);
    ::MoveWindow(status_line_, pixels(place.left), top, pixels(place.width),
                 std::max(0, bottom - top), FALSE);
}

void Form1::ConnectEvents() {
    ::SetTimer(window_, kLookTimer, kLookInterval, nullptr);
}

// The frames handle WM_DROPFILES in their own procedure; an edit box does not, so it needs the
// subclass that ForwardDrops adds.
void Form1::AcceptDrops() {
    ::DragAcceptFiles(source_frame_, TRUE);
    ::DragAcceptFiles(destination_frame_, TRUE);
    ForwardDrops(destination_box_);
}

void Form1::Centre() {
    // The outer size for the client area of the table, centred on the
    // screen's work area; a window larger than that keeps its title bar on it.
    const UINT dpi = dpi_;
    const RECT outer = OuterRect({0, 0, TwipsToPixels(form::kFormWidthTwips, dpi),
                                  TwipsToPixels(form::kFormHeightTwips, dpi)},
                                 kStyle, 0, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    ::SetWindowPos(window_, nullptr,
                   screen.left + std::max(0L, (screen.right - screen.left - width) / 2),
                   screen.top + std::max(0L, (screen.bottom - screen.top - height) / 2), width,
                   height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kj::win32
