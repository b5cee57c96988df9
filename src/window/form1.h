#pragma once

// Form1, the one window of the program: the source folder row, the
// destination file row, the source and destination lists, the status line
// and the Execute and Exit buttons. The Execute command sees the window
// through ExecuteView.

#include <QWidget>
#include <cstdint>
#include <filesystem>

#include "dialogs/message_boxes.h"
#include "execute/execute_command.h"
#include "platform/drives.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kj {

class BackgroundPanel;
class DriveList;
class FileList;
class FolderList;

class Form1 : public QWidget, public ExecuteView {
    Q_OBJECT

  public:
    Form1(Drives& drives, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~Form1() override;

    // The program's ConversionDone: 1 while the success text is showing.
    std::int16_t ConversionDone() const { return conversion_done_; }

    // ExecuteView.
    std::u16string DestinationText() const override;
    std::u16string SourceText() const override;
    void SetStatusText(const std::u16string& text) override;
    void FocusDestinationWithAllSelected() override;
    void FocusSourceFolderList() override;
    void SetPointer(int pointer) override;

  private:
    void CreateControls();
    void SetTabOrder();
    void ShowCurrentFolder();
    void ConnectEvents();
    void AcceptDrops();
    void Load();

    // Events.
    void OnDriveChosen(DriveList& drives, FolderList& folders);
    void OnDestinationFolderChosen();
    void OnSourceFolderChosen();
    void OnFolderGone(DriveList& drives, FolderList& folders);
    void OnBackgroundMouseMove();
    void OnExecute();

    Drives& drives_;
    MessageBoxes& boxes_;
    std::int16_t conversion_done_ = 0;
    bool hourglass_shown_ = false;

    // The controls by role; each keeps its object name (in the comment), by
    // which the layout table and the tests know it.
    BackgroundPanel* background_ = nullptr;      // Picture1
    QGroupBox* destination_frame_ = nullptr;     // Frame1
    QGroupBox* source_frame_ = nullptr;          // Frame2
    QGroupBox* message_frame_ = nullptr;         // Frame3
    QLabel* destination_label_ = nullptr;        // Label1
    QLabel* source_label_ = nullptr;             // Label2
    QLabel* status_label_ = nullptr;             // Label3
    QLineEdit* destination_edit_ = nullptr;      // Text1
    QLineEdit* source_edit_ = nullptr;           // Text2
    QPushButton* execute_button_ = nullptr;      // Command1
    QPushButton* exit_button_ = nullptr;         // Command2
    DriveList* destination_drives_ = nullptr;    // Drive1
    DriveList* source_drives_ = nullptr;         // Drive2
    FolderList* destination_folders_ = nullptr;  // Dir1
    FolderList* source_folders_ = nullptr;       // Dir2
    FileList* destination_files_ = nullptr;      // File1
};

}  // namespace kj
