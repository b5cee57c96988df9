#pragma once

#include <string>

namespace kj::cli {

// The short form shown after wrong arguments.
std::u16string UsageSynopsis();
// The whole help text of --help.
std::u16string HelpText();

}  // namespace kj::cli
