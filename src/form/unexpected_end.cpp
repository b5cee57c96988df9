#include "form/unexpected_end.h"

#include "failures/unexpected_failure.h"
#include "wording/application_title.h"
#include "wording/failure_messages.h"

namespace kj::form {

void ShowUnexpected(MessageBoxes& boxes) noexcept {
    const Failure failure = FailureOfCurrentException();
    try {
        boxes.Show(DescribeFailure(failure), kStyleCritical, kApplicationTitle);
    } catch (...) {
        // Nothing more can be said; the program still ends.
    }
}

}  // namespace kj::form
