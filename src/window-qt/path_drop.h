#pragma once

// Dropping a folder or a file from the desktop onto a control. The filter
// accepts a drag only when it carries local paths the shared drop rules take
// for this side; anything else is refused, so the no-drop cursor shows.

#include <QObject>
#include <functional>
#include <optional>

#include "form/form_events.h"
#include "platform/drives.h"

class QMimeData;
class QWidget;

namespace kj {

class PathDrop : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(const form::DroppedPath&)>;

    // Installs itself on `target`, which then accepts drops.
    PathDrop(QWidget* target, const Drives& drives, form::DropSide side, Handler on_drop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<form::DroppedPath> Taken(const QMimeData* data) const;

    const Drives& drives_;
    form::DropSide side_;
    Handler on_drop_;
};

}  // namespace kj
