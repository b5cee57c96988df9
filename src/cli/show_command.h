#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace kj::cli {

enum class ShowForm { Table, Csv, Html };

// Checks the judgement file's structure and prints it as a table, as CSV or
// as an HTML report on `out`, or writes the CSV or the report to
// `output_file` when one is given; one Japanese message on `err` when the
// file is malformed or the output cannot be written. Returns the exit code.
int ShowCommand(const std::filesystem::path& file, ShowForm form,
                const std::optional<std::filesystem::path>& output_file, std::ostream& out,
                std::ostream& err);

}  // namespace kj::cli
