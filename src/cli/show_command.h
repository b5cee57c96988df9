#pragma once

#include <filesystem>
#include <iosfwd>

namespace kj::cli {

// Checks the judgement file's structure and prints it as a table on `out`;
// one Japanese message on `err` when it is malformed. Returns the exit code.
int ShowCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

}  // namespace kj::cli
