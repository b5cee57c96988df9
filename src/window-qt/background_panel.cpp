/*
 * Emits bareMouseMove when no visible child lies under the pointer; tracking makes moves arrive
 * with no button held.
 */
#include "window-qt/background_panel.h"

#include <QMouseEvent>

namespace kj {

BackgroundPanel::BackgroundPanel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void BackgroundPanel::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) emit bareMouseMove();
    QWidget::mouseMoveEvent(event);
}

}  // namespace kj
