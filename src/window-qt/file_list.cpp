/*
 * Shows the files of one folder: setRootPath starts the model reading it and returns the index
 * that the view takes as its root.
 */
#include "window-qt/file_list.h"

#include "window-qt/name_only_model.h"
#include "window-qt/native_path.h"

namespace kj {

FileList::FileList(QWidget* parent)
    : QListView(parent), model_(NewNameOnlyModel(QDir::Files | QDir::NoDotAndDotDot, this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void FileList::SetFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    setRootIndex(model_->setRootPath(FromNativePath(folder)));
}

}  // namespace kj
