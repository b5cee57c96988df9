/*
 * Passes a row of the file-system model when its path lies inside the drive's root or leads down
 * to it, and shows the drive's label in place of the root's own name. SetDrive() stores both and
 * runs the filter again.
 */
#include "window-qt/drive_folder_filter.h"

#include <QFileSystemModel>

#include "platform/name_order.h"
#include "window-qt/native_path.h"

namespace kj {
namespace {

// True when `path` is `folder` or lies inside it; both as the model writes them.
bool IsWithin(const QString& path, const QString& folder) {
    if (!path.startsWith(folder)) return false;
    // The prefix must end at a separator: for "/mnt/c", "/mnt/c/x" passes and "/mnt/cd" does not.
    // A folder such as "/" already ends in one.
    return path.size() == folder.size() || folder.endsWith('/') || path.at(folder.size()) == '/';
}

}  // namespace

DriveFolderFilter::DriveFolderFilter(QFileSystemModel* model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(model);
    setDynamicSortFilter(true);
    // Turns sorting on; without it lessThan() would not be used.
    sort(0);
}

void DriveFolderFilter::SetDrive(const QString& root, const QString& label) {
    root_ = root;
    label_ = label;
    invalidateFilter();
}

QVariant DriveFolderFilter::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && model_->filePath(mapToSource(index)) == root_) return label_;
    return QSortFilterProxyModel::data(index, role);
}

bool DriveFolderFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    const QString path = model_->filePath(model_->index(source_row, 0, source_parent));
    return IsWithin(path, root_) || IsWithin(root_, path);
}

bool DriveFolderFilter::filterAcceptsColumn(int source_column, const QModelIndex&) const {
    return source_column == 0;
}

bool DriveFolderFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return NameBefore(ToNativePath(model_->fileName(left)), ToNativePath(model_->fileName(right)));
}

}  // namespace kj
