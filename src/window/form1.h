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
    void DriveChange(DriveList& drive, FolderList& folder);
    void Dir1Change();
    void Dir2Change();
    void PictureMouseMove();
    void Command1Click();

    // Drops: the folder list moves to the folder, its drive list follows.
    void MoveFolderList(DriveList& drive, FolderList& folder, const std::filesystem::path& to);
    void DropOnDestination(const std::filesystem::path& path);

    Drives& drives_;
    MessageBoxes& boxes_;
    std::int16_t conversion_done_ = 0;
    bool waiting_ = false;

    BackgroundPanel* picture1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    DriveList* drive1_ = nullptr;
    DriveList* drive2_ = nullptr;
    FolderList* dir1_ = nullptr;
    FolderList* dir2_ = nullptr;
    FileList* file1_ = nullptr;
};

}  // namespace kj
