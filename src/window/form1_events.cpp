// The events of Form1: the lists keep the two path boxes and the current
// drive and folder in step; Execute, Exit, the background and drops.

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "form/form_events.h"
#include "window/background_panel.h"
#include "window/drive_folder_lists.h"
#include "window/drive_list.h"
#include "window/file_list.h"
#include "window/folder_list.h"
#include "window/form1.h"
#include "window/path_drop.h"

namespace kj {

// Wraps the two lists for the shared event code. If that code sets a different folder, FolderList
// emits changed and the folder handler of that side updates the boxes, so nothing is written here.
void Form1::OnDriveChosen(DriveList& drives, FolderList& folders) {
    QtDriveFolderLists lists(drives, folders);
    DriveChosen(drives_, lists);
}

void Form1::OnDestinationFolderChosen() {
    destination_files_->SetFolder(destination_folders_->Folder());
    // Replaces whatever the user has typed in the box.
    destination_edit_->setText(
        QString::fromStdU16String(FolderBoxText(drives_, destination_folders_->Folder())));
    FolderChosen(drives_, destination_folders_->Folder());
}

void Form1::OnSourceFolderChosen() {
    source_edit_->setText(
        QString::fromStdU16String(FolderBoxText(drives_, source_folders_->Folder())));
    FolderChosen(drives_, source_folders_->Folder());
}

void Form1::OnFolderGone(DriveList& drives, FolderList& folders) {
    QtDriveFolderLists lists(drives, folders);
    FolderGone(drives_, lists);
}

void Form1::OnBackgroundMouseMove() {
    BackgroundMouseMoved(*this, conversion_done_);
}

void Form1::OnExecute() {
    // The form passes itself as the ExecuteView, so the command reaches the texts, status line,
    // focus and pointer through the methods below.
    ExecuteCommand(*this, boxes_, drives_, conversion_done_);
}

void Form1::AcceptDrops() {
    // The target becomes the QObject parent and deletes the filter, so no pointer is kept.
    new PathDrop(source_frame_, drives_, DropSide::Source, [this](const DroppedPath& drop) {
        QtDriveFolderLists lists(*source_drives_, *source_folders_);
        // The text is ignored: the source box follows its folder list through
        // OnSourceFolderChosen.
        Drop(drives_, lists, drop, [](const std::u16string&) {});
    });
    // The casts give the braced list one element type, which QGroupBox* and QLineEdit* do not
    // share.
    for (QWidget* target :
         {static_cast<QWidget*>(destination_frame_), static_cast<QWidget*>(destination_edit_)}) {
        new PathDrop(target, drives_, DropSide::Destination, [this](const DroppedPath& drop) {
            QtDriveFolderLists lists(*destination_drives_, *destination_folders_);
            Drop(drives_, lists, drop, [this](const std::u16string& text) {
                destination_edit_->setText(QString::fromStdU16String(text));
            });
        });
    }
}

// ExecuteView.

std::u16string Form1::DestinationText() const {
    return destination_edit_->text().toStdU16String();
}

std::u16string Form1::SourceText() const {
    return source_edit_->text().toStdU16String();
}

void Form1::SetStatusText(const std::u16string& text) {
    status_label_->setText(QString::fromStdU16String(text));
}

void Form1::FocusDestinationWithAllSelected() {
    destination_edit_->setFocus(Qt::OtherFocusReason);
    // Both size and setSelection count UTF-16 units. With all selected, the next key typed
    // replaces the text.
    destination_edit_->setSelection(0, static_cast<int>(destination_edit_->text().size()));
}

void Form1::FocusSourceFolderList() {
    source_folders_->setFocus(Qt::OtherFocusReason);
}

void Form1::SetPointer(int pointer) {
    const bool wait = pointer == kPointerHourglass;
    // Qt stacks override cursors: two pushes and one restore would leave the wait cursor on. The
    // flag keeps at most one pushed, and a restore without a push is skipped.
    if (wait == hourglass_shown_) return;
    hourglass_shown_ = wait;
    if (wait) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace kj
