#pragma once

// What the programs say of their own use: the command line's short form
// after wrong arguments and its help text of --help, and the window
// program's help.

#include <string>

namespace kj {

// The short form shown after wrong arguments: of one command ("convert",
// "convert-all", "show"), or of them all for "".
std::u16string UsageSynopsis(const std::string& command);
// The whole help text of --help: of one command, or of the program for "" or
// the program's name.
std::u16string HelpText(const std::string& command);
// The window program's help of --help, which points to the command line for
// conversions without the window: each paragraph one line, for the terminal
// or the box that shows it to break to its width.
std::u16string WindowHelpText();

}  // namespace kj
