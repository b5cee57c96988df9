#pragma once

// What a window does when something it was not made for escapes an event or
// its start: one box in the program's words, then the program ends with
// exit 1, since the form's state is no longer known.

#include "dialogs/message_boxes.h"

namespace kj::form {

inline constexpr int kExitAfterUnexpected = 1;

// Call only inside a catch block. Throws nothing; a box that cannot be shown
// is passed over.
void ShowUnexpected(MessageBoxes& boxes) noexcept;

}  // namespace kj::form
