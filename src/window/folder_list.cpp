/*
 * Shows the folders of one drive as a tree and keeps the chosen one. Clicks, activations and
 * callers of SetFolder pass the same checks; a folder that passes is stored in folder_, shown, and
 * announced by changed if it differs from the last. The view sits on a filter over a
 * QFileSystemModel, so indexes are mapped between the two in both directions. The model loads in
 * the background, so ShowFolder runs again as folders arrive.
 */
#include "window/folder_list.h"

#include <QHeaderView>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "window/drive_folder_filter.h"
#include "window/drive_of_folder.h"
#include "window/native_path.h"

namespace kj {
namespace {

bool CanList(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    // Opening the folder is the real test: one without read permission can pass is_directory and
    // still fail here. The error_code overloads report that without throwing.
    std::filesystem::directory_iterator probe(folder, error);
    return !error;
}

QString RootLabel(char letter) {
    // 'C' gives "c:\"; the cast keeps a negative char out of tolower, where it is undefined.
    return QString("%1:\\").arg(QChar(std::tolower(static_cast<unsigned char>(letter))));
}

}  // namespace

FolderList::FolderList(const Drives& drives, QWidget* parent)
    : QTreeView(parent),
      drives_(drives),
      model_(new QFileSystemModel(this)),
      filter_(new DriveFolderFilter(model_, this)) {
    // Folders only, hidden ones left out; the model keeps them sorted by name.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    setModel(filter_);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setIndentation(12);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeView::clicked, this, &FolderList::Choose);
    connect(this, &QTreeView::activated, this, &FolderList::Choose);
    // The model reads folders in the background: once a folder on the way to
    // the chosen one has been read, the tree opens further down to it.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        const std::filesystem::path folder = NormalFolder(ToNativePath(loaded));
        const auto [end, unused] =
            std::mismatch(folder.begin(), folder.end(), folder_.begin(), folder_.end());
        // True only when the loaded folder is folder_ or lies above it: with /mnt/c/work chosen,
        // /mnt/c matches to its end, /mnt/d does not.
        if (end == folder.end()) ShowFolder();
    });
}

bool FolderList::SetFolder(const std::filesystem::path& folder) {
    const std::filesystem::path normal = NormalFolder(folder);
    if (!CanList(normal)) return false;
    const std::optional<Drive> drive = DriveHolding(drives_, normal);
    if (!drive) return false;
    if (NormalFolder(drive->root) != shown_root_) ShowDrive(*drive);
    const bool changes = normal != folder_;
    folder_ = normal;
    ShowFolder();
    // Sent last, so listeners find the new folder in place, and not for a repeat, as when one
    // click also activates.
    if (changes) emit changed();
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

void FolderList::ShowFolder() {
    const QModelIndex index = filter_->mapFromSource(model_->index(FromNativePath(folder_)));
    // The model does not have the folder yet; the directoryLoaded handler tries again.
    if (!index.isValid()) {
        clearSelection();
        return;
    }
    for (QModelIndex up = index.parent(); up.isValid() && up != rootIndex(); up = up.parent()) {
        expand(up);
    }
    expand(index);
    setCurrentIndex(index);
    scrollTo(index);
}

void FolderList::Choose(const QModelIndex& index) {
    SetFolder(ToNativePath(model_->filePath(filter_->mapToSource(index))));
}

}  // namespace kj
