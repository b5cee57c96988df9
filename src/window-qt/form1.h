#pragma once

// Form1, the one window of the program, drawn with Qt: its controls are laid
// out from the form's layout table, and every event of theirs goes to the
// form model, which tells the window what to show through FormView.

#include <QWidget>

#include "execute/message_boxes.h"
#include "form/form_layout.h"
#include "form/form_model.h"
#include "platform/drives.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kj {

class BackgroundPanel;
class DriveList;
class RowListView;

class Form1 : public QWidget, private form::FormView {
    Q_OBJECT

  public:
    // `keeper`, when given, keeps the folders of each successful conversion.
    Form1(Drives& drives, MessageBoxes& boxes, const form::StartFolders& start = {},
          form::FolderKeeper* keeper = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    // The success text is showing, until the pointer crosses the background.
    bool SuccessShowing() const { return model_.SuccessShowing(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void SetTabOrder();
    void ConnectEvents();
    void AcceptDrops();
    void Centre();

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

    Drives& drives_;
    form::FormModel model_;
    bool busy_pointer_ = false;

    // The controls by role; each carries its name from the layout table.
    BackgroundPanel* background_ = nullptr;
    QGroupBox* destination_frame_ = nullptr;
    QGroupBox* source_frame_ = nullptr;
    QGroupBox* status_frame_ = nullptr;
    QLabel* destination_label_ = nullptr;
    QLabel* source_label_ = nullptr;
    QLabel* status_line_ = nullptr;
    QLineEdit* destination_box_ = nullptr;
    QLineEdit* source_box_ = nullptr;
    QPushButton* execute_button_ = nullptr;
    QPushButton* exit_button_ = nullptr;
    DriveList* destination_drive_list_ = nullptr;
    DriveList* source_drive_list_ = nullptr;
    RowListView* destination_folder_list_ = nullptr;
    RowListView* source_folder_list_ = nullptr;
    RowListView* destination_file_list_ = nullptr;
};

}  // namespace kj
