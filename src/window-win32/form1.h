#pragma once

// Form1, the one window of the program, made of Windows' own controls laid
// out from the form's layout table at the window's dots per inch. Every event
// of its controls goes to the form model, which tells the window what to show
// through FormView.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "execute/message_boxes.h"
#include "form/form_layout.h"
#include "form/form_model.h"
#include "form/unexpected_end.h"
#include "platform/drives.h"
#include "window-win32/drive_list.h"
#include "window-win32/row_list_view.h"
#include "window-win32/shown_path_box.h"
#include "window-win32/twips.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class Form1 : private form::FormView {
  public:
    // `keeper`, when given, keeps the folders of each successful conversion.
    Form1(HINSTANCE instance, Drives& drives, MessageBoxes& boxes,
          const form::StartFolders& start = {}, form::FolderKeeper* keeper = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    HWND window() const { return window_; }
    // Keys the window takes before the dialog manager sees them: Enter
    // presses the focused button, or opens the highlighted folder.
    bool TakeKey(const MSG& message);

  private:
    struct Placed {
        HWND control;
        form::Control role;
        TwipsRect place;
        DriveList* drive_list;  // a drive list sizes its open part itself
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

    void CreateControls();
    void NameControls();
    HWND Child(HWND parent, const wchar_t* kind, int id, DWORD style, DWORD ex_style,
               form::Control role);
    HWND Frame(HWND parent, int id, form::Control role);
    void Keep(HWND control, form::Control role, DriveList* drive_list = nullptr);
    void Layout(UINT dpi);
    void PlaceStatusLine(const TEXTMETRICW& metrics);
    void ConnectEvents();
    void AcceptDrops();
    void Centre();

    // Events.
    void OnCommand(int id, int code);
    void OnDrop(HDROP drop, int target);
    LRESULT OnStaticColour(HDC dc, HWND control);

    // FormView.
    std::u16string DestinationBoxText() const override;
    void SetBoxText(form::Side side, const std::u16string& text) override;
    void SetStatusText(const std::u16string& text) override;
    bool FitsStatusLine(std::u16string_view line) const override;
    void SetFocus(form::FormFocus focus) override;
    void SetPointer(Pointer pointer) override;
    void WaitFor(const std::function<void()>& work) override;
    void ShowBatch(form::BatchDialogModel& batch) override;
    void CloseForm() override;

    RowListView& ListOf(int id);

    Drives& drives_;
    form::UnexpectedEnd unexpected_end_;
    form::FormModel model_;
    bool busy_pointer_ = false;

    HWND window_ = nullptr;
    // The control that has the focus whenever the window is active again.
    HWND focus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::wstring font_face_;
    HFONT font_ = nullptr;
    HBRUSH grey_ = nullptr;
    std::vector<Placed> places_;

    // The controls by role; each one's name is in the layout table.
    HWND background_ = nullptr;
    HWND destination_frame_ = nullptr;
    HWND source_frame_ = nullptr;
    HWND status_frame_ = nullptr;
    HWND destination_label_ = nullptr;
    HWND source_label_ = nullptr;
    HWND status_line_ = nullptr;
    HWND destination_box_ = nullptr;
    std::unique_ptr<ShownPathBox> source_box_;
    HWND execute_button_ = nullptr;
    HWND exit_button_ = nullptr;
    std::unique_ptr<RowListView> destination_folder_list_;
    std::unique_ptr<DriveList> destination_drive_list_;
    std::unique_ptr<RowListView> destination_file_list_;
    std::unique_ptr<RowListView> source_folder_list_;
    std::unique_ptr<DriveList> source_drive_list_;
};

}  // namespace kj::win32
