/*
 * Copies the arguments after the program's name; the check on argc keeps the range from running
 * backwards.
 */
#include "platform/command_line.h"

namespace kj {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    if (argc < 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace kj
