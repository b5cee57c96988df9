#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace kj::cli {

enum class ShowForm { Table, Csv, Html };

// Where the CSV or the report goes: the standard output, or `file`, which
// is written only when it holds nothing yet or what show writes, unless
// `force`, and never when it is the judgement file shown.
struct ShowOutput {
    std::optional<std::filesystem::path> file;
    bool force = false;
};

// Checks the judgement file's structure and prints it as a table, as CSV or
// as an HTML report on `out`, or writes the CSV or the report to the output
// file when one is given; one Japanese message on `err` when the file is
// malformed or the output is refused or cannot be written. Returns the exit
// code.
int ShowCommand(const std::filesystem::path& file, ShowForm form, const ShowOutput& output,
                std::ostream& out, std::ostream& err);

}  // namespace kj::cli
