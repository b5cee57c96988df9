#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace kj {

// The names (without folder) of the ordinary, non-hidden files that match
// `pattern`, a path text whose last part may hold "*" and "?" (letters match
// regardless of case, "*.*" matches every name), stored in `names` from entry
// 1 in the order of the names' native forms (bytes on POSIX, UTF-16 on
// Windows); `names` grows when it has too little room.
// Returns the count; with no match, 0 and `names` untouched.
int ListFiles(std::u16string_view pattern, std::vector<std::u16string>& names,
              const Drives& drives);

// Whether a file name matches a wildcard pattern as described above.
bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern);

}  // namespace kj
