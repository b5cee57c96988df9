/*
 * Shows the files of one folder, read-only, through a QFileSystemModel whose root moves with each
 * SetFolder.
 */
#include "window/file_list.h"

#include "window/native_path.h"

namespace kj {

FileList::FileList(QWidget* parent) : QListView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void FileList::SetFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    // setRootPath returns the folder's index, which becomes the top of the view.
    setRootIndex(model_->setRootPath(FromNativePath(folder)));
}

}  // namespace kj
