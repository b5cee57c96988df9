#pragma once

// The batch dialog made of Windows' own controls: a report list whose rows
// the batch model holds (the list asks for the text it draws), a progress
// bar and its count, the line under them and the three buttons, laid out
// from the batch layout table at the owner's dots per inch. It only draws
// and hands the model its buttons, its close control and its timer; it is
// modal to the form, which stays painted while the sites convert.

#include <string>
#include <vector>

#include "form/batch_dialog.h"
#include "window-win32/twips.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class BatchDialog final : private form::BatchView {
  public:
    BatchDialog(HWND owner, form::BatchDialogModel& batch, const std::wstring& font_face);
    ~BatchDialog() override;
    BatchDialog(const BatchDialog&) = delete;
    BatchDialog& operator=(const BatchDialog&) = delete;

    // Shows the dialog over its owner, the batch running, until it closes.
    void Run();

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void CreateControls();
    void Layout();
    // Shows the dialog and starts the batch.
    void Show();
    void OnCommand(int id);
    LRESULT OnNotify(const NMHDR& header, LPARAM lparam);

    // BatchView.
    void RowsChanged(std::size_t first, std::size_t end) override;
    void StateChanged() override;
    void Close() override;
    void CopyText(const std::u16string& text) override;

    HWND owner_;
    form::BatchDialogModel& batch_;
    std::wstring font_face_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    HFONT font_ = nullptr;
    HWND window_ = nullptr;
    HWND heading_ = nullptr;
    HWND list_ = nullptr;
    HWND progress_ = nullptr;
    HWND count_ = nullptr;
    HWND status_ = nullptr;
    HWND copy_ = nullptr;
    HWND stop_ = nullptr;
    HWND close_ = nullptr;
    std::vector<std::pair<HWND, TwipsRect>> places_;
    std::wstring cell_;  // the text the list asked for last, alive while it draws it
    bool closed_ = false;
};

}  // namespace kj::win32
