#pragma once

// What the window program answers on its command line without opening its
// window (and, on Linux, without a display): its version and its help.

#include <optional>
#include <string>
#include <vector>

namespace kj::form {

// The version for "--version", the help for "--help", "-h" or "/?", each as
// the one argument; nothing for any other command line, which opens the
// window.
std::optional<std::u16string> CommandLineAnswer(const std::vector<std::string>& arguments);

// Writes the answer to the standard output as the system's text, in lines
// that fit a terminal: 0, or 1 with the reason on the standard error when it
// could not be written.
int WriteAnswer(const std::u16string& answer);

}  // namespace kj::form
