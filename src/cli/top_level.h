#pragma once

// The command line's top level: nothing unexpected reaches the user in the
// library's words, and no write to the standard streams fails unnoticed.

#include <functional>
#include <iosfwd>

#include "platform/console.h"

namespace kj::cli {

// Runs the command; an exception that escapes it is a Japanese message on
// `err` and exit 1.
int RunGuarded(const std::function<int()>& command, std::ostream& err);

// Writes out and closes standard output and then standard error; a write
// that failed on either makes the exit 1, with a message on standard error
// when that still takes one. The exit code.
int CloseStandardStreams(StandardStreams& streams, int code);

// From now on, whatever escapes, on any thread, ends the program with the
// message on standard error and exit 1.
void EndUnexpectedlyOnTerminate();

}  // namespace kj::cli
