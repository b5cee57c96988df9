#pragma once

// The system's message boxes as modal QMessageBoxes: the icon and buttons
// come from the style number, Yes is the default of a Yes/No box, and the
// answer is the platform's button number (1 OK, 6 Yes, 7 No).

#include <QMessageBox>
#include <QPointer>

#include "execute/message_boxes.h"

namespace kj {

class QtMessageBoxes : public MessageBoxes {
  public:
    // Boxes open over `parent` (the main window), or over the screen.
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageBoxAnswer Show(const std::u16string& text, int style,
                          const std::u16string& title) override;

  private:
    QPointer<QWidget> parent_;
};

// The box for a style number, not yet shown.
void SetUpBox(QMessageBox& box, const std::u16string& text, int style, const std::u16string& title);

}  // namespace kj
