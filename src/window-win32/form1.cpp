#include "window-win32/form1.h"

#include "form/form_events.h"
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
constexpr int kClientWidth = 9090;
constexpr int kClientHeight = 6495;
// How often the lists look for their folder having gone, in milliseconds.
constexpr UINT kFolderCheckInterval = 1000;
constexpr UINT_PTR kFolderCheckTimer = 1;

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

}  // namespace

Form1::Form1(HINSTANCE instance, Drives& drives, MessageBoxes& boxes)
    : drives_(drives), boxes_(boxes), grey_(::CreateSolidBrush(RGB(192, 192, 192))) {
    RegisterForm(instance, Procedure);
    Container::Register(instance);
    window_ =
        ::CreateWindowExW(0, kClassName, Wide(kApplicationTitle).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    if (window_ == nullptr) return;
    font_face_ = WindowFontFace();
    CreateControls();
    Layout(WindowDpi(window_));
    ShowCurrentFolder();
    ConnectEvents();
    AcceptDrops();
    Load();
}

Form1::~Form1() {
    SetPointer(kPointerDefault);
    if (window_ != nullptr) {
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
    if (font_ != nullptr) ::DeleteObject(font_);
    ::DeleteObject(grey_);
}

HWND Form1::Control(HWND parent, const wchar_t* kind, int id, DWORD style, DWORD ex_style,
                    const wchar_t* text, TwipsRect place) {
    const HWND control = ::CreateWindowExW(
        ex_style, kind, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    places_.push_back({control, place, nullptr});
    return control;
}

void Form1::CreateControls() {
    // Children are made in the tab order: the dialog manager goes through
    // each container's controls in the order they were made. Frames, labels,
    // the background and the disabled source box take no focus.
    background_ = Container::Create(window_, kPicture1, nullptr, grey_);
    places_.push_back({background_, {0, 0, 9075, 6495}, nullptr});

    destination_frame_ = Container::Create(background_, kFrame1, L"変換先ﾌｫﾙﾀﾞ名選択", grey_);
    places_.push_back({destination_frame_, {3540, 1620, 5175, 2895}, nullptr});
    destination_folders_ = std::make_unique<FolderList>(destination_frame_, kDir1, drives_);
    places_.push_back({destination_folders_->window(), {120, 420, 2415, 1530}, nullptr});
    destination_drives_ = std::make_unique<DriveList>(destination_frame_, kDrive1, drives_);
    places_.push_back(
        {destination_drives_->window(), {120, 2220, 2415, 390}, destination_drives_.get()});
    destination_files_ = std::make_unique<FileList>(destination_frame_, kFile1);
    places_.push_back({destination_files_->window(), {2640, 420, 2415, 2190}, nullptr});

    source_frame_ = Container::Create(background_, kFrame2, L"変換元ﾌｫﾙﾀﾞ名選択", grey_);
    places_.push_back({source_frame_, {240, 1620, 3135, 2895}, nullptr});
    source_folders_ = std::make_unique<FolderList>(source_frame_, kDir2, drives_);
    places_.push_back({source_folders_->window(), {180, 420, 2595, 1530}, nullptr});
    source_drives_ = std::make_unique<DriveList>(source_frame_, kDrive2, drives_);
    places_.push_back({source_drives_->window(), {180, 2220, 2595, 390}, source_drives_.get()});

    execute_button_ = Control(background_, L"BUTTON", kCommand1, WS_TABSTOP | BS_PUSHBUTTON, 0,
                              L"実  行", {2520, 5580, 1935, 555});
    exit_button_ = Control(background_, L"BUTTON", kCommand2, WS_TABSTOP | BS_PUSHBUTTON, 0,
                           L"終  了", {5160, 5580, 2055, 555});
    destination_edit_ = Control(background_, L"EDIT", kText1, WS_TABSTOP | ES_AUTOHSCROLL,
                                WS_EX_CLIENTEDGE, L"", {2400, 840, 6255, 405});
    destination_label_ = Control(background_, L"STATIC", kLabel1, SS_LEFT | SS_NOPREFIX, 0,
                                 L"変換先ﾌｧｲﾙ名  ：", {240, 900, 2235, 315});
    source_label_ = Control(background_, L"STATIC", kLabel2, SS_LEFT | SS_NOPREFIX, 0,
                            L"変換元ﾌｫﾙﾀﾞ名 ：", {240, 300, 2235, 315});
    source_edit_ = Control(background_, L"EDIT", kText2, WS_DISABLED | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE, L"", {2400, 240, 6255, 405});
    message_frame_ = Container::Create(background_, kFrame3, L"メッセージ", grey_);
    places_.push_back({message_frame_, {240, 4740, 8475, 675}, nullptr});
    status_label_ = Control(message_frame_, L"STATIC", kLabel3, SS_LEFT | SS_NOPREFIX, 0, L"",
                            {180, 240, 8175, 315});
    // Each label reaches a little under its box; the box is drawn over it.
    ::SetWindowPos(destination_label_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(source_label_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    destination_lists_ =
        std::make_unique<Win32DriveFolderLists>(*destination_drives_, *destination_folders_);
    source_lists_ = std::make_unique<Win32DriveFolderLists>(*source_drives_, *source_folders_);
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
    // The rows of a folder list: the font's line and a little room.
    TEXTMETRICW metrics{};
    const HDC dc = ::GetDC(window_);
    const HGDIOBJ previous = ::SelectObject(dc, font_);
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window_, dc);
    for (FolderList* list : {destination_folders_.get(), source_folders_.get()}) {
        list->SetRowHeight(metrics.tmHeight + pixels(30));
    }
    for (HWND edit : {destination_edit_, source_edit_}) {
        ::SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(pixels(30), pixels(30)));
    }
    ::InvalidateRect(window_, nullptr, TRUE);
    if (old_font != nullptr) ::DeleteObject(old_font);
}

void Form1::ShowCurrentFolder() {
    ShowStartFolders(drives_, *destination_lists_, *source_lists_);
    destination_files_->SetFolder(destination_folders_->Folder());
}

void Form1::ConnectEvents() {
    destination_folders_->OnChange([this] { OnDestinationFolderChosen(); });
    source_folders_->OnChange([this] { OnSourceFolderChosen(); });
    ::SetTimer(window_, kFolderCheckTimer, kFolderCheckInterval, nullptr);
}

void Form1::AcceptDrops() {
    ::DragAcceptFiles(source_frame_, TRUE);
    ::DragAcceptFiles(destination_frame_, TRUE);
    ForwardDrops(destination_edit_);
}

void Form1::Load() {
    // The outer size for the client area of the table, centred on the screen.
    const UINT dpi = dpi_;
    const RECT outer =
        OuterRect({0, 0, TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi)},
                  kStyle, 0, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    ::SetWindowPos(window_, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                   screen.top + (screen.bottom - screen.top - height) / 2, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    conversion_done_ = 0;
    ::SetWindowTextW(destination_edit_,
                     Wide(FolderBoxText(drives_, destination_folders_->Folder())).c_str());
    ::SetWindowTextW(source_edit_, Wide(FolderBoxText(drives_, source_folders_->Folder())).c_str());
    focus_ = destination_folders_->window();
    ::SetFocus(focus_);
}

}  // namespace kj::win32
