#include "window/guarded_application.h"

#include "form/unexpected_end.h"

namespace kj {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The box runs its own event loop: what fails again while it is
        // open ends the program without another box.
        if (!showing_ && boxes_ != nullptr) {
            showing_ = true;
            form::ShowUnexpected(*boxes_);
            showing_ = false;
        }
        exit(form::kExitAfterUnexpected);
        return false;
    }
}

}  // namespace kj
