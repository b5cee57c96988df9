#pragma once

// UTF-8, the form of native paths and of the terminal on POSIX.

#include <string>
#include <string_view>

namespace kj {

std::string ToUtf8(std::u16string_view text);
// Bytes that are not UTF-8 become U+FFFD.
std::u16string FromUtf8(std::string_view bytes);

}  // namespace kj
