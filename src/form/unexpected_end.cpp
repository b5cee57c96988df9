/*
 * Turns the exception being handled into a message box and an exit code.
 */
#include "form/unexpected_end.h"

#include "failures/unexpected_failure.h"
#include "wording/application_title.h"
#include "wording/failure_messages.h"

namespace kj::form {
namespace {

void ShowUnexpected(MessageBoxes& boxes) noexcept {
    const Failure failure = FailureOfCurrentException();
    try {
        boxes.Show(DescribeFailure(failure), kStyleCritical, kApplicationTitle);
    } catch (...) {
        // Nothing more can be said; the program still ends.
    }
}

}  // namespace

int UnexpectedEnd::Report() noexcept {
    if (!showing_) {
        // Set before the box opens: a failure raised from its message loop comes back here and
        // must find it set.
        showing_ = true;
        ShowUnexpected(boxes_);
        showing_ = false;
    }
    return kExitAfterUnexpected;
}

}  // namespace kj::form
