// The events of Form1: the lists keep the two path boxes and the current
// drive and folder in step; Execute, Exit, the background and drops.

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <system_error>

#include "platform/folder_paths.h"
#include "window/background_panel.h"
#include "window/drive_list.h"
#include "window/file_list.h"
#include "window/folder_list.h"
#include "window/form1.h"
#include "window/native_path.h"
#include "window/path_drop.h"

namespace kj {

void Form1::OnDriveChosen(DriveList& drives, FolderList& folders) {
    // The folder list moves to the drive's current folder, raising its own
    // Change event. A drive that cannot be read (no medium, gone) leaves the
    // folder list and its path box where they were, and the drive list goes
    // back, quietly, to the drive that folder is on. No message is shown.
    const char letter = drives.Letter();
    if (!drives_.IsReady(letter) || !folders.SetFolder(drives_.CurrentFolder(letter))) {
        if (const std::optional<Drive> shown = drives_.DriveHolding(folders.Folder())) {
            drives.ShowQuietly(shown->letter);
        }
    }
    // The drive the list shows becomes current. Should that fail, the list
    // already shows the index it would go back to.
    drives_.SetCurrentDrive(drives.Letter());
}

void Form1::OnDestinationFolderChosen() {
    destination_files_->SetFolder(destination_folders_->Folder());
    destination_edit_->setText(
        QString::fromStdU16String(drives_.ShowFolder(destination_folders_->Folder())));
    // A folder that cannot be made current stays chosen; the program goes on.
    drives_.SetCurrentFolder(destination_folders_->Folder());
}

void Form1::OnSourceFolderChosen() {
    source_edit_->setText(QString::fromStdU16String(drives_.ShowFolder(source_folders_->Folder())));
    drives_.SetCurrentFolder(source_folders_->Folder());
}

void Form1::OnFolderGone(DriveList& drives, FolderList& folders) {
    // A folder deleted or a medium taken out under the list: the list moves
    // to the nearest folder that is there, and its drive list, path box and
    // file list follow, so that no list goes on showing what has gone.
    const std::optional<std::filesystem::path> nearest = drives_.NearestFolder(folders.Folder());
    if (!nearest) return;
    MoveFolderList(drives, folders, *nearest);
    if (!drives_.IsReady(drives_.CurrentDrive())) drives_.SetCurrentDrive(drives.Letter());
}

void Form1::OnBackgroundMouseMove() {
    if (conversion_done_ != 1) return;
    status_label_->clear();
    conversion_done_ = 0;
}

void Form1::OnExecute() {
    ExecuteCommand(*this, boxes_, drives_, conversion_done_);
}

void Form1::AcceptDrops() {
    new PathDrop(source_frame_, drives_, PathDrop::Takes::Folders,
                 [this](const std::filesystem::path& folder) {
                     MoveFolderList(*source_drives_, *source_folders_, folder);
                 });
    for (QWidget* target :
         {static_cast<QWidget*>(destination_frame_), static_cast<QWidget*>(destination_edit_)}) {
        new PathDrop(target, drives_, PathDrop::Takes::FoldersAndFiles,
                     [this](const std::filesystem::path& path) { DropOnDestination(path); });
    }
}

void Form1::MoveFolderList(DriveList& drives, FolderList& folders,
                           const std::filesystem::path& to) {
    if (!folders.SetFolder(to)) return;
    if (const std::optional<Drive> holder = drives_.DriveHolding(folders.Folder())) {
        drives.ShowQuietly(holder->letter);
    }
}

void Form1::DropOnDestination(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        MoveFolderList(*destination_drives_, *destination_folders_, path);
        return;
    }
    // A file: the folder list moves to its folder (the box follows), then the
    // box names the file.
    const std::filesystem::path file = NormalFolder(path);
    MoveFolderList(*destination_drives_, *destination_folders_, file.parent_path());
    if (destination_folders_->Folder() != file.parent_path()) return;
    std::u16string text = drives_.ShowFolder(destination_folders_->Folder());
    if (!text.ends_with(u'\\')) text += u'\\';
    text += FromNativePath(file.filename()).toStdU16String();
    destination_edit_->setText(QString::fromStdU16String(text));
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
    destination_edit_->setSelection(0, static_cast<int>(destination_edit_->text().size()));
}

void Form1::FocusSourceFolderList() {
    source_folders_->setFocus(Qt::OtherFocusReason);
}

void Form1::SetPointer(int pointer) {
    const bool wait = pointer == kPointerHourglass;
    if (wait == hourglass_shown_) return;
    hourglass_shown_ = wait;
    if (wait) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace kj
