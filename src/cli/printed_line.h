#pragma once

// How every line of the command line's results and messages is printed.

#include <iosfwd>
#include <string_view>

namespace kj::cli {

// Prints `text` and a line end. The names a line quotes (folders, files,
// the arguments given) may hold anything: their control characters are
// shown, never obeyed by the terminal, and each line stays one line.
void PrintLine(std::ostream& stream, std::u16string_view text);

}  // namespace kj::cli
