#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"

namespace kj::test {

using CliRun = ProgramRun;

// Runs the built kalvor-judge-cli with `args` and gathers what it printed.
inline CliRun RunCli(const std::vector<std::string>& args) {
    return RunProgram(KJ_CLI_PATH, args);
}

}  // namespace kj::test
