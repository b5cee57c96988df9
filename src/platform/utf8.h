#pragma once

// UTF-8, the form of native paths and of the terminal on POSIX. Both ways
// convert any input: nothing can fail, and nothing is dropped.

#include <string>
#include <string_view>

namespace kj {

// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// Bytes that are not UTF-8 become U+FFFD, one for each maximal part of a
// sequence that could have begun a character, as Unicode recommends.
std::u16string FromUtf8(std::string_view bytes);

}  // namespace kj
