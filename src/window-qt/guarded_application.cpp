/*
 * Hands each event to Qt inside a try block, so that an escaped exception ends the event loop with
 * an exit code.
 */
#include "window-qt/guarded_application.h"

#include "form/unexpected_end.h"

namespace kj {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        exit(guard_ != nullptr ? guard_->Report() : form::kExitAfterUnexpected);
        return false;
    }
}

}  // namespace kj
