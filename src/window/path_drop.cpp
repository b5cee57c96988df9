/*
 * Lets a widget take one dropped folder, or also a file if takes_ allows it, by filtering the
 * widget's events. TakenPath decides for drags and drops alike, so the pointer shows beforehand
 * what a drop would do; an accepted path goes to on_drop_.
 */
#include "window/path_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <system_error>

#include "platform/folder_paths.h"
#include "window/native_path.h"

namespace kj {

PathDrop::PathDrop(QWidget* target, const Drives& drives, Takes takes, Handler on_drop)
    : QObject(target), drives_(drives), takes_(takes), on_drop_(std::move(on_drop)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

std::optional<std::filesystem::path> PathDrop::TakenPath(const QMimeData* data) const {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    const std::filesystem::path path = ToNativePath(url.toLocalFile());
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that is missing, unreadable or on no known drive is refused.
    if (error || !drives_.DriveHolding(path)) return std::nullopt;
    if (std::filesystem::is_directory(status)) return path;
    if (takes_ == Takes::FoldersAndFiles && std::filesystem::is_regular_file(status)) return path;
    return std::nullopt;
}

bool PathDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (TakenPath(drag->mimeData())) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            // Returning true keeps the event from the widget's own handler; a line edit would
            // otherwise insert the dropped text itself.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Checked afresh, since the path may have vanished during the drag.
            const auto path = TakenPath(drop->mimeData());
            if (!path) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            on_drop_(*path);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kj
