#pragma once

// The window's application: an exception that escapes an event handler is
// not let into Qt's event loop, which has no way through for it. It is shown
// once in the program's words and the program ends with exit 1.

#include <QApplication>

#include "dialogs/message_boxes.h"

namespace kj {

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // The boxes the failure is shown in.
    void SetBoxes(MessageBoxes* boxes) { boxes_ = boxes; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    MessageBoxes* boxes_ = nullptr;
    bool showing_ = false;
};

}  // namespace kj
