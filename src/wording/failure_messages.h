#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "failures/failure.h"

namespace kj {

// The one Japanese wording of every conversion failure, shared by the window
// and the command line; names the file, record or value at fault.
std::u16string DescribeFailure(const Failure& failure);

// The same, with the failure's path worded by `show_path` (a window shows its
// own form of paths, "C:\OUT\r.dat", rather than the native one).
using ShowPath = std::function<std::u16string(const std::filesystem::path&)>;
std::u16string DescribeFailure(const Failure& failure, const ShowPath& show_path);

}  // namespace kj
