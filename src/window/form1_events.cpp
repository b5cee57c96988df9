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

void Form1::DriveChange(DriveList& drive, FolderList& folder) {
    // The folder list moves to the drive's current folder, raising its own
    // Change event. A drive that cannot be read (no medium, gone) leaves the
    // folder list and its path box where they were, and the drive list goes
    // back, quietly, to the drive that folder is on. No message is shown.
    const char letter = drive.Letter();
    if (!drives_.IsReady(letter) || !folder.SetFolder(drives_.CurrentFolder(letter))) {
        if (const std::optional<Drive> shown = drives_.DriveHolding(folder.Folder())) {
            drive.ShowQuietly(shown->letter);
        }
    }
    // The drive the list shows becomes current. Should that fail, the list
    // already shows the index it would go back to.
    drives_.SetCurrentDrive(drive.Letter());
}

void Form1::Dir1Change() {
    file1_->SetFolder(dir1_->Folder());
    text1_->setText(QString::fromStdU16String(drives_.ShowFolder(dir1_->Folder())));
    // A folder that cannot be made current stays chosen; the program goes on.
    drives_.SetCurrentFolder(dir1_->Folder());
}

void Form1::Dir2Change() {
    text2_->setText(QString::fromStdU16String(drives_.ShowFolder(dir2_->Folder())));
    drives_.SetCurrentFolder(dir2_->Folder());
}

void Form1::PictureMouseMove() {
    if (conversion_done_ != 1) return;
    label3_->clear();
    conversion_done_ = 0;
}

void Form1::Command1Click() {
    ExecuteCommand(*this, boxes_, drives_, conversion_done_);
}

void Form1::AcceptDrops() {
    new PathDrop(
        frame2_, drives_, PathDrop::Takes::Folders,
        [this](const std::filesystem::path& folder) { MoveFolderList(*drive2_, *dir2_, folder); });
    for (QWidget* target : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(text1_)}) {
        new PathDrop(target, drives_, PathDrop::Takes::FoldersAndFiles,
                     [this](const std::filesystem::path& path) { DropOnDestination(path); });
    }
}

void Form1::MoveFolderList(DriveList& drive, FolderList& folder, const std::filesystem::path& to) {
    if (!folder.SetFolder(to)) return;
    if (const std::optional<Drive> holder = drives_.DriveHolding(folder.Folder())) {
        drive.ShowQuietly(holder->letter);
    }
}

void Form1::DropOnDestination(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        MoveFolderList(*drive1_, *dir1_, path);
        return;
    }
    // A file: Dir1 moves to its folder (Text1 follows), then Text1 names the file.
    const std::filesystem::path file = NormalFolder(path);
    MoveFolderList(*drive1_, *dir1_, file.parent_path());
    if (dir1_->Folder() != file.parent_path()) return;
    std::u16string text = drives_.ShowFolder(dir1_->Folder());
    if (!text.ends_with(u'\\')) text += u'\\';
    text += FromNativePath(file.filename()).toStdU16String();
    text1_->setText(QString::fromStdU16String(text));
}

// ExecuteView.

std::u16string Form1::DestinationText() const {
    return text1_->text().toStdU16String();
}

std::u16string Form1::SourceText() const {
    return text2_->text().toStdU16String();
}

void Form1::SetStatusText(const std::u16string& text) {
    label3_->setText(QString::fromStdU16String(text));
}

void Form1::FocusDestinationWithAllSelected() {
    text1_->setFocus(Qt::OtherFocusReason);
    text1_->setSelection(0, static_cast<int>(text1_->text().size()));
}

void Form1::FocusSourceFolderList() {
    dir2_->setFocus(Qt::OtherFocusReason);
}

void Form1::SetPointer(int pointer) {
    const bool wait = pointer == kPointerHourglass;
    if (wait == waiting_) return;
    waiting_ = wait;
    if (wait) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace kj
