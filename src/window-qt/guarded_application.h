#pragma once

// The window's application: an exception that escapes an event handler is
// not let into Qt's event loop, which has no way through for it. It is shown
// once in the program's words and the program ends with exit 1.

#include <QApplication>

#include "form/unexpected_end.h"

namespace kj {

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // The guard that shows the failure; none shows nothing.
    void SetGuard(form::UnexpectedEnd* guard) { guard_ = guard; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    form::UnexpectedEnd* guard_ = nullptr;
};

}  // namespace kj
