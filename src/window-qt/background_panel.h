#pragma once

// The panel behind every other control. It tracks the mouse and reports
// movement over its bare area only: Qt hands a child's unwanted mouse moves
// on to the parent, so moves that land on a child are dropped here.

#include <QWidget>

namespace kj {

class BackgroundPanel : public QWidget {
    Q_OBJECT

  public:
    explicit BackgroundPanel(QWidget* parent);

  signals:
    void bareMouseMove();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kj
