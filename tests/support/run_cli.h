#pragma once

// For test programs that define KJ_CLI_PATH, the built kalvor-judge-cli.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/run_program.h"

namespace kj::test {

using CliRun = ProgramRun;

// A path as an argument of the command line, which takes UTF-8.
inline std::string Utf8(const std::filesystem::path& path) {
    return ToUtf8(PathText(path));
}

// Runs the built kalvor-judge-cli with `args`: what it printed and the most
// memory it held. Its output is asked for in UTF-8 (--utf8), as the tests
// compare it, whatever code page the system writes in; code_page_test.sh
// checks the system's code page.
inline CliRun RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "--utf8");
    return RunProgram(KJ_CLI_PATH, args);
}

}  // namespace kj::test
