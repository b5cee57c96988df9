#pragma once

// The command line: convert a source folder, show a judgement file.

#include <iosfwd>
#include <string>
#include <vector>

namespace kj::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command named by `args` (the arguments after the program name, in
// UTF-8); writes UTF-8 to `out` and `err`; returns the exit code. With
// `progress_line`, `err` is a terminal where a long batch may show how far
// it has come.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool progress_line = false);

}  // namespace kj::cli
