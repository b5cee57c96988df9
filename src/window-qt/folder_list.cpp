#include "window-qt/folder_list.h"

#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/folder_paths.h"
#include "window-qt/drive_folder_filter.h"
#include "window-qt/name_only_model.h"
#include "window-qt/native_path.h"

namespace kj {
namespace {

bool CanList(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    std::filesystem::directory_iterator probe(folder, error);
    return !error;
}

QString RootLabel(char letter) {
    return QString("%1:\\").arg(QChar(std::tolower(static_cast<unsigned char>(letter))));
}

}  // namespace

FolderList::FolderList(const Drives& drives, QWidget* parent)
    : QTreeView(parent), drives_(drives), watcher_(new QFileSystemWatcher(this)) {
    ReadFolders();
    setHeaderHidden(true);
    setIndentation(12);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens a folder and never closes it again.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { Choose(index, true); });
    connect(this, &QTreeView::activated, this,
            [this](const QModelIndex& index) { Choose(index, true); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { following_ = false; });
    // Any change in a watched folder may be its going; only a folder that can
    // no longer be listed is reported.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!CanList(folder_)) emit folderGone();
    });
}

void FolderList::ReadFolders() {
    QFileSystemModel* old_model = model_;
    DriveFolderFilter* old_filter = filter_;
    // Folders only, hidden ones left out, sorted by name. The model does not
    // follow the disk: rows that moved while the user aims at one would
    // make a click choose another folder. The list is read again instead
    // (Refresh) when the window is activated and after Execute; a folder
    // opened for the first time is read then.
    model_ = NewNameOnlyModel(QDir::AllDirs | QDir::NoDotAndDotDot, this);
    model_->setOption(QFileSystemModel::DontWatchForChanges);
    filter_ = new DriveFolderFilter(model_, this);
    setModel(filter_);
    // The model reads and sorts folders in the background: whenever rows
    // arrive or move on the way to the chosen folder, the tree opens down to
    // it again and brings it back into view, once per pass of the event loop,
    // until the user takes the tree in hand.
    connect(filter_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (IsOnTheWay(parent)) ShowFolderSoon();
    });
    connect(filter_, &QAbstractItemModel::layoutChanged, this, [this] { ShowFolderSoon(); });
    delete old_filter;
    delete old_model;
}

bool FolderList::ShowsTheDisk() const {
    // The folders read on the way down to the list's folder, and its own, as
    // the disk has them now; a folder not read yet is read when it opens.
    for (std::filesystem::path folder = folder_;; folder = folder.parent_path()) {
        const QModelIndex index = model_->index(FromNativePath(folder));
        if (index.isValid() && !model_->canFetchMore(index)) {
            QStringList shown;
            for (int row = 0; row < model_->rowCount(index); ++row) {
                shown << model_->fileName(model_->index(row, 0, index));
            }
            QStringList on_disk = QDir(FromNativePath(folder)).entryList(model_->filter());
            shown.sort();
            on_disk.sort();
            if (shown != on_disk) return false;
        }
        if (folder == shown_root_ || folder == folder.parent_path()) return true;
    }
}

void FolderList::Refresh() {
    // Read again only when something changed: a new model shows its rows a
    // moment later, and a click in that moment would find none.
    if (ShowsTheDisk()) return;
    const int scrolled = verticalScrollBar()->value();
    const bool following = following_;
    ReadFolders();
    if (const std::optional<Drive> drive = drives_.DriveHolding(folder_)) ShowDrive(*drive);
    following_ = true;
    ShowFolder();
    following_ = following;
    if (!following_) verticalScrollBar()->setValue(scrolled);
}

void FolderList::mousePressEvent(QMouseEvent* event) {
    following_ = false;
    QTreeView::mousePressEvent(event);
}

void FolderList::wheelEvent(QWheelEvent* event) {
    following_ = false;
    QTreeView::wheelEvent(event);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    following_ = false;
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    if (now.isValid() && now != before) Choose(now, false);
}

bool FolderList::IsOnTheWay(const QModelIndex& index) const {
    if (!index.isValid()) return true;
    const std::filesystem::path folder =
        NormalFolder(ToNativePath(model_->filePath(filter_->mapToSource(index))));
    const auto [end, unused] =
        std::mismatch(folder.begin(), folder.end(), folder_.begin(), folder_.end());
    return end == folder.end();
}

void FolderList::ShowFolderSoon() {
    if (!following_ || show_pending_) return;
    show_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        show_pending_ = false;
        ShowFolder();
    });
}

bool FolderList::SetFolder(const std::filesystem::path& folder) {
    return MoveTo(folder, true, false);
}

bool FolderList::MoveTo(const std::filesystem::path& folder, bool open, bool chosen) {
    const std::filesystem::path normal = NormalFolder(folder);
    if (!CanList(normal)) return false;
    const std::optional<Drive> drive = drives_.DriveHolding(normal);
    if (!drive) return false;
    if (NormalFolder(drive->root) != shown_root_) ShowDrive(*drive);
    const bool changes = normal != folder_;
    folder_ = normal;
    open_chosen_ = open;
    following_ = true;
    WatchFolder();
    ShowFolder();
    if (changes || chosen) emit changed();
    return true;
}

void FolderList::ShowDrive(const Drive& drive) {
    shown_root_ = NormalFolder(drive.root);
    const QString root = FromNativePath(shown_root_);
    model_->setRootPath(root);
    filter_->SetDrive(root, RootLabel(drive.letter));
    // The tree starts one level above the root, so that the root itself is
    // an entry the user can choose.
    const QModelIndex above = shown_root_ == shown_root_.root_path()
                                  ? QModelIndex()
                                  : model_->index(FromNativePath(shown_root_.parent_path()));
    setRootIndex(filter_->mapFromSource(above));
}

void FolderList::WatchFolder() {
    if (const QStringList watched = watcher_->directories(); !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    // The folder above the drive's root, too: a root renamed or removed (a
    // medium's mount point) changes that folder, not the root.
    QStringList way;
    for (std::filesystem::path folder = folder_;; folder = folder.parent_path()) {
        way << FromNativePath(folder);
        if (folder == folder.parent_path() || folder == shown_root_.parent_path()) break;
    }
    watcher_->addPaths(way);
}

void FolderList::ShowFolder() {
    const QModelIndex index = filter_->mapFromSource(model_->index(FromNativePath(folder_)));
    if (!index.isValid()) {
        clearSelection();
        return;
    }
    for (QModelIndex up = index.parent(); up.isValid() && up != rootIndex(); up = up.parent()) {
        expand(up);
    }
    if (open_chosen_) expand(index);
    setCurrentIndex(index);
    // Centred when out of sight; a folder the user can see stays where it is.
    if (!viewport()->rect().contains(visualRect(index))) {
        scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void FolderList::Choose(const QModelIndex& index, bool open) {
    const std::filesystem::path folder =
        ToNativePath(model_->filePath(filter_->mapToSource(index)));

    if (MoveTo(folder, open, true)) return;
    // A folder that cannot be listed is not chosen: the highlight goes back to
    // the list's folder, while the keys go on from where they were.
    const QModelIndex list_folder = filter_->mapFromSource(model_->index(FromNativePath(folder_)));
    selectionModel()->select(list_folder, QItemSelectionModel::ClearAndSelect);
}

}  // namespace kj
