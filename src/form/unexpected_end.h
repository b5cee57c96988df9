#pragma once

// What a window does when something it was not made for escapes an event or
// its start: one box in the program's words, then the program ends with
// exit 1, since the form's state is no longer known.

#include "execute/message_boxes.h"

namespace kj::form {

inline constexpr int kExitAfterUnexpected = 1;

// A window's guard around its events: the box runs a message loop of its own,
// so an event may fail again while the box about an earlier failure is open;
// that one ends the program without another box.
class UnexpectedEnd {
  public:
    explicit UnexpectedEnd(MessageBoxes& boxes) : boxes_(boxes) {}

    // Call only inside a catch block. Shows the box unless one is open (a box
    // that cannot be shown is passed over), and gives the exit code the
    // window then ends with.
    int Report() noexcept;

  private:
    MessageBoxes& boxes_;
    bool showing_ = false;
};

}  // namespace kj::form
