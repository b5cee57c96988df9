/*
 * Watches a control's drag and drop events and offers the local paths they carry to the drop
 * rules. A drag gets only a yes or no; at the drop the same check runs again, and its result goes
 * to the handler.
 */
#include "window-qt/path_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "window-qt/native_path.h"

namespace kj {

PathDrop::PathDrop(QWidget* target, const Drives& drives, form::DropSide side, Handler on_drop)
    : QObject(target), drives_(drives), side_(side), on_drop_(std::move(on_drop)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

std::optional<form::DroppedPath> PathDrop::Taken(const QMimeData* data) const {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    std::vector<std::filesystem::path> paths;
    for (const QUrl& url : data->urls()) {
        // One URL that is not a local file refuses the whole drag, so a mixed selection is never
        // taken in part.
        if (!url.isLocalFile()) return std::nullopt;
        paths.push_back(ToNativePath(url.toLocalFile()));
    }
    return form::TakeDrop(drives_, paths, side_);
}

bool PathDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (Taken(drag->mimeData())) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            // Returning true keeps the event from the control, so a text box does not also handle
            // the drag itself.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto taken = Taken(drop->mimeData());
            if (!taken) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            on_drop_(*taken);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kj
