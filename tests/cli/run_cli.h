#pragma once

#include <string>
#include <vector>

namespace kj::test {

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the built kalvor-judge-cli with `args` and gathers what it printed.
CliRun RunCli(const std::vector<std::string>& args);

}  // namespace kj::test
