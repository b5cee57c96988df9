#pragma once

// What the command line says of its own use: the short form after wrong
// arguments and the help text of --help.

#include <string>

namespace kj {

// The short form shown after wrong arguments: of one command ("convert",
// "convert-all", "show"), or of them all for "".
std::u16string UsageSynopsis(const std::string& command);
// The whole help text of --help: of one command, or of the program for "" or
// the program's name.
std::u16string HelpText(const std::string& command);

}  // namespace kj
