#pragma once

#include <string>
#include <vector>

namespace kj::test {

struct ProgramRun {
    int exit_code = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
    long max_rss_kib = 0;  // the child's peak resident memory (working set on Windows)
};

// Runs `program` with `args` (both UTF-8), waits for it and gathers what it
// printed and the most memory it held (support/posix/ and support/win32/
// hold each system's way).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace kj::test
