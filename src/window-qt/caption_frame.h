#pragma once

// A frame as the window's layout table means it: the caption sits on the top
// border, which runs through the middle of the caption's line, and children
// keep the places the table gives them from the frame's outer corner. (Qt's
// own group boxes draw the caption above the border, so that children placed
// near the top stick out over it.)

#include <QGroupBox>

namespace kj {

class CaptionFrame : public QGroupBox {
    Q_OBJECT

  public:
    CaptionFrame(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The top border's row, in the frame's own pixels.
    int BorderTop() const;
};

}  // namespace kj
