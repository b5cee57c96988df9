#pragma once

// The arguments a program was started with.

#include <string>
#include <vector>

namespace kj {

// The arguments after the program's name, as UTF-8. On Windows they come
// from the UTF-16 command line, so that a name the ANSI code page cannot hold
// arrives whole; on POSIX they are argv's bytes as they are.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace kj
