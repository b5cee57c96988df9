// kalvor-judge-cli: converts a source folder into a judgement file, or shows one.

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kj::cli::RunCommandLine(args, std::cout, std::cerr);
}
