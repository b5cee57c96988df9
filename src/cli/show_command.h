#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace kj::cli {

enum class ShowForm { Table, Csv };

// Checks the judgement file's structure and prints it as a table or as CSV on
// `out`, or writes the CSV to `csv_file` when one is given; one Japanese
// message on `err` when the file is malformed or the CSV cannot be written.
// Returns the exit code.
int ShowCommand(const std::filesystem::path& file, ShowForm form,
                const std::optional<std::filesystem::path>& csv_file, std::ostream& out,
                std::ostream& err);

}  // namespace kj::cli
