#pragma once

// Finding, counting and reading the four source files of a folder.

#include <filesystem>
#include <optional>
#include <string_view>

#include "failures/failure.h"
#include "old_pipeline/source_tables.h"

namespace kj::old {

// The file `name` in `folder` when present: an ordinary file, not a folder,
// not hidden. When the exact name is absent, a name that matches ignoring
// letter case (the smallest in byte order of several).
std::optional<std::filesystem::path> FindSourceFile(const std::filesystem::path& folder,
                                                    std::string_view name);

// The number of records of `items_per_record` items in the file, 0 when it is
// not present. Fails on a file that ends inside a record, more than 32,767
// records, or a file that cannot be read.
Result<int> CountRecords(const std::filesystem::path& file, int items_per_record);

// Each reader fills its already sized tables from its file in `folder`, and
// returns at once when the file is not present.
MaybeFailure ReadTitleFiles(const std::filesystem::path& folder, TextTable& title_lines);
MaybeFailure ReadLayerDepths(const std::filesystem::path& folder, TextTable& layer_depths);
MaybeFailure ReadX5Table(const std::filesystem::path& folder, TextTable& x5_depths,
                         TextTable& x5_values);
MaybeFailure ReadX100Table(const std::filesystem::path& folder, TextTable& x100_depths,
                           std::vector<X100Row>& x100_values);

}  // namespace kj::old
