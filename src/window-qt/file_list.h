#pragma once

// The file list: the ordinary, non-hidden files of one folder, read in the
// background by the file-system model. Choosing a file has no effect.

#include <QFileSystemModel>
#include <QListView>
#include <filesystem>

namespace kj {

class FileList : public QListView {
    Q_OBJECT

  public:
    explicit FileList(QWidget* parent);

    void SetFolder(const std::filesystem::path& folder);
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    QFileSystemModel* model_;
    std::filesystem::path folder_;
};

}  // namespace kj
