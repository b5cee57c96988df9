#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"

namespace kj::test {

using MeasuredRun = ProgramRun;

// Runs the built kalvor-judge-cli with `args`, with its time and peak memory.
inline MeasuredRun RunCliMeasured(const std::vector<std::string>& args) {
    return RunProgram(KJ_CLI_PATH, args);
}

}  // namespace kj::test
