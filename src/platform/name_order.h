#pragma once

// The order in which the system's own programs list file and folder names.
// The windows' folder lists and the batch use this one order, so that a
// batch prints its folders as the window shows them.

#include <filesystem>

namespace kj {

// True when the name `a` is listed before `b`. Letter case is ignored and a
// run of digits counts as its number ("site2" before "site10"); names equal
// so are ordered by their characters, so that the order is total. On Windows
// this is the order of the user's locale, as Explorer sorts; on POSIX,
// characters other than digits and letters compare by their code points.
bool NameBefore(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kj
