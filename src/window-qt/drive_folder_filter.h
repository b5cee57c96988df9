#pragma once

// Narrows the file-system model to one drive: the drive's root, labelled as
// the drive ("c:\"), with the folders under it. The root's ancestors pass
// too, so that the tree can reach the root from the model's top. Folders are
// in the order convert-all prints them (NameBefore).

#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace kj {

class DriveFolderFilter : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    DriveFolderFilter(QFileSystemModel* model, QObject* parent);

    // root: the drive's root as the model writes paths; label: "c:\".
    void SetDrive(const QString& root, const QString& label);

    QVariant data(const QModelIndex& index, int role) const override;

  protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    QFileSystemModel* model_;
    QString root_;
    QString label_;
};

}  // namespace kj
