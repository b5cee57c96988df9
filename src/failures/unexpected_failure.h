#pragma once

// What the program says when something it was not made for stopped it: the
// exception being handled, with the system's reason when it carries one and
// never the library's own (English) words.

#include "failures/failure.h"

namespace kj {

// Call only while an exception is being handled (inside a catch block).
Failure FailureOfCurrentException() noexcept;

}  // namespace kj
