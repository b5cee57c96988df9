/*
 * Lists one folder's files as rows, read afresh by SetFolder and Look.
 */
#include "form/file_list_model.h"

#include "platform/folder_paths.h"
#include "platform/native_path.h"

namespace kj::form {

namespace fs = std::filesystem;

void FileListModel::SetFolder(const fs::path& folder) {
    if (!folder_.empty() && IsSamePath(folder, folder_)) {
        Look();
        return;
    }
    folder_ = folder;
    ShowFromTop(ReadRows());
}

void FileListModel::Choose(int row) {
    Highlight(row);
}

void FileListModel::Look() {
    const int highlighted = Highlighted();
    // The highlight is handed on by path, since files added or removed shift the row numbers; an
    // empty path means there was no highlight.
    Reread(ReadRows(),
           highlighted >= 0 ? Rows()[static_cast<std::size_t>(highlighted)].path : fs::path());
}

std::vector<ListRow> FileListModel::ReadRows() const {
    std::vector<ListRow> rows;
    for (const fs::path& name : ListedNames(folder_, Listed::Files)) {
        rows.push_back({folder_ / name, PathText(name)});
    }
    return rows;
}

}  // namespace kj::form
