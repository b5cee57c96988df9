#pragma once

// Form1, the one window of the program, made of Windows' own controls: the
// source folder row, the destination file row, the source and destination
// lists, the status line and the Execute and Exit buttons, laid out from the
// twips table at the window's dots per inch. The Execute command sees the
// window through ExecuteView; what the lists, drops and the background do is
// decided by the shared form events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/message_boxes.h"
#include "execute/execute_command.h"
#include "platform/drives.h"
#include "window-win32/drive_folder_lists.h"
#include "window-win32/file_list.h"
#include "window-win32/twips.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class Form1 : public ExecuteView {
  public:
    Form1(HINSTANCE instance, Drives& drives, MessageBoxes& boxes);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    HWND window() const { return window_; }
    // Keys the window takes before the dialog manager sees them: Enter
    // presses the focused button, or opens the highlighted folder.
    bool TakeKey(const MSG& message);

    // ExecuteView.
    std::u16string DestinationText() const override;
    std::u16string SourceText() const override;
    void SetStatusText(const std::u16string& text) override;
    void FocusDestinationWithAllSelected() override;
    void FocusSourceFolderList() override;
    void SetPointer(int pointer) override;

  private:
    struct Placed {
        HWND control;
        TwipsRect place;
        DriveList* drive_list;  // a drive list sizes its open part itself
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

    void CreateControls();
    HWND Control(HWND parent, const wchar_t* kind, int id, DWORD style, DWORD ex_style,
                 const wchar_t* text, TwipsRect place);
    void Layout(UINT dpi);
    void ShowCurrentFolder();
    void ConnectEvents();
    void AcceptDrops();
    void Load();

    // Events.
    void OnCommand(int id, int code);
    void OnDestinationFolderChosen();
    void OnSourceFolderChosen();
    void OnDrop(HDROP drop, int target);
    void CheckFolders();
    void RefreshLists();
    LRESULT OnStaticColour(HDC dc, HWND control);

    Drives& drives_;
    MessageBoxes& boxes_;
    std::int16_t conversion_done_ = 0;
    bool hourglass_shown_ = false;

    HWND window_ = nullptr;
    // The control that has the focus whenever the window is active again.
    HWND focus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::wstring font_face_;
    HFONT font_ = nullptr;
    HBRUSH grey_ = nullptr;
    std::vector<Placed> places_;

    // The controls by role; the comment gives each one's name in the table.
    HWND background_ = nullptr;                        // Picture1
    HWND destination_frame_ = nullptr;                 // Frame1
    HWND source_frame_ = nullptr;                      // Frame2
    HWND message_frame_ = nullptr;                     // Frame3
    HWND destination_label_ = nullptr;                 // Label1
    HWND source_label_ = nullptr;                      // Label2
    HWND status_label_ = nullptr;                      // Label3
    HWND destination_edit_ = nullptr;                  // Text1
    HWND source_edit_ = nullptr;                       // Text2
    HWND execute_button_ = nullptr;                    // Command1
    HWND exit_button_ = nullptr;                       // Command2
    std::unique_ptr<FolderList> destination_folders_;  // Dir1
    std::unique_ptr<DriveList> destination_drives_;    // Drive1
    std::unique_ptr<FileList> destination_files_;      // File1
    std::unique_ptr<FolderList> source_folders_;       // Dir2
    std::unique_ptr<DriveList> source_drives_;         // Drive2
    std::unique_ptr<Win32DriveFolderLists> destination_lists_;
    std::unique_ptr<Win32DriveFolderLists> source_lists_;
};

}  // namespace kj::win32
