#pragma once

// The file list: the ordinary files of one folder, hidden ones left out, in
// name order (NameBefore). Choosing a file highlights it and has no other
// effect.

#include <filesystem>

#include "form/row_list_model.h"

namespace kj::form {

class FileListModel final : public RowListModel {
  public:
    const std::filesystem::path& Folder() const { return folder_; }
    // Lists another folder's files from the top; the folder shown already
    // is read again, as a look does.
    void SetFolder(const std::filesystem::path& folder);

    void Choose(int row) override;
    void Open(int) override {}

    // Reads the files again, for files written or removed since.
    void Look();

  private:
    std::vector<ListRow> ReadRows() const;

    std::filesystem::path folder_;
};

}  // namespace kj::form
