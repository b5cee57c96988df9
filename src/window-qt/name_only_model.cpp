#include "window-qt/name_only_model.h"

#include <QAbstractFileIconProvider>

namespace kj {
namespace {

class NoIcons final : public QAbstractFileIconProvider {
  public:
    QIcon icon(IconType) const override { return {}; }
    QIcon icon(const QFileInfo&) const override { return {}; }
    // The model takes an entry without a type for one it has not read yet,
    // and would never list a folder it came to by a new root path.
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }
};

// The models ask their provider from a thread of their own until they are
// gone, so it outlives them all. It holds nothing.
QAbstractFileIconProvider* NoIconsAtAll() {
    static NoIcons provider;
    return &provider;
}

}  // namespace

QFileSystemModel* NewNameOnlyModel(QDir::Filters filters, QObject* parent) {
    auto* model = new QFileSystemModel(parent);
    model->setIconProvider(NoIconsAtAll());
    model->setFilter(filters);
    model->setReadOnly(true);
    return model;
}

}  // namespace kj
