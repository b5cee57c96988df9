#pragma once

// Where kalvor-judge.exe, a program of the window subsystem, puts what it
// answers on its command line (its version, its help): a window program has
// no console of its own.

#include <string>

#include "execute/message_boxes.h"

namespace kj::win32 {

// Writes the answer to a file or pipe the standard output was redirected
// to, or to the console the program was started from; with neither, shows
// it in an information box. The exit code.
int AnswerOnCommandLine(const std::u16string& answer, MessageBoxes& boxes);

}  // namespace kj::win32
