#pragma once

// A folder list: the folders of one drive as a tree from the drive's root,
// opened down to the chosen folder. The highlighted folder is always the
// list's folder: a click or Enter chooses a folder and opens it, moving the
// highlight with the keys chooses the folder it lands on (leaving it closed,
// so that the next key reaches its neighbour), and each choice raises the
// Change event. The file-system model reads folders in the background, so
// large folders never stall the window. A choice of the folder the list
// already shows raises the Change event too: it may differ from what the
// path box names since the list moved away from a folder that went.

#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QTreeView>
#include <filesystem>

#include "platform/drives.h"

namespace kj {

class DriveFolderFilter;

class FolderList : public QTreeView {
    Q_OBJECT

  public:
    FolderList(const Drives& drives, QWidget* parent);

    // The list's folder, a native path.
    const std::filesystem::path& Folder() const { return folder_; }
    // Moves the list to a folder of any drive of the table and opens it. False,
    // with the list unchanged, when it is not a folder that can be listed or no
    // drive holds it. Raises changed() when the folder actually changes.
    bool SetFolder(const std::filesystem::path& folder);
    // Reads the folders again, for folders made or removed since; the list
    // keeps its folder. Rows never move between these reads.
    void Refresh();

  signals:
    // The Change event: the list's folder has changed.
    void changed();
    // The list's folder can no longer be listed: it, a folder above it or its
    // drive has gone. The list still names it until it is moved.
    void folderGone();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ReadFolders();
    bool ShowsTheDisk() const;
    // SetFolder, the folder opened or left closed; `chosen` by the user
    // raises the Change event even for the folder the list already shows.
    bool MoveTo(const std::filesystem::path& folder, bool open, bool chosen);
    void ShowDrive(const Drive& drive);
    // Watches the folder and those above it, up to the drive's root and the
    // folder that holds it, for any of them to go.
    void WatchFolder();
    void ShowFolder();
    void ShowFolderSoon();
    // True for the entries from the top down to the list's folder.
    bool IsOnTheWay(const QModelIndex& index) const;
    // The user's choice of an entry; `open` shows its subfolders.
    void Choose(const QModelIndex& index, bool open);

    const Drives& drives_;
    QFileSystemModel* model_ = nullptr;
    DriveFolderFilter* filter_ = nullptr;
    QFileSystemWatcher* watcher_;
    std::filesystem::path folder_;
    std::filesystem::path shown_root_;
    bool show_pending_ = false;
    bool following_ = true;    // the tree keeps the chosen folder in view
    bool open_chosen_ = true;  // the chosen folder shows its subfolders
};

}  // namespace kj
