#pragma once

// For test programs that define KJ_CLI_PATH, the built kalvor-judge-cli.

#include <string>
#include <vector>

#include "support/run_program.h"

namespace kj::test {

using CliRun = ProgramRun;

// Runs the built kalvor-judge-cli with `args`: what it printed, how long it
// took and the most memory it held.
inline CliRun RunCli(const std::vector<std::string>& args) {
    return RunProgram(KJ_CLI_PATH, args);
}

}  // namespace kj::test
