#pragma once

// Dropping a folder or a file from the desktop onto a control. The filter
// accepts a drag only when it carries exactly one local path of a kind the
// control takes, on a drive of the table; anything else is refused, so the
// no-drop cursor shows.

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/drives.h"

class QMimeData;
class QWidget;

namespace kj {

class PathDrop : public QObject {
    Q_OBJECT

  public:
    enum class Takes { Folders, FoldersAndFiles };
    using Handler = std::function<void(const std::filesystem::path&)>;

    // Installs itself on `target`, which then accepts drops.
    PathDrop(QWidget* target, const Drives& drives, Takes takes, Handler on_drop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<std::filesystem::path> TakenPath(const QMimeData* data) const;

    const Drives& drives_;
    Takes takes_;
    Handler on_drop_;
};

}  // namespace kj
