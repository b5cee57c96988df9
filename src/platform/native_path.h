#pragma once

// Native paths to and from the system's text. On POSIX a path's bytes are
// UTF-8; on Windows they are UTF-16 already. Never build a path from a narrow
// string: on Windows that would read it in the ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace kj {

std::filesystem::path PathFromText(std::u16string_view text);
// Bytes of a POSIX name that are not UTF-8 become U+FFFD.
std::u16string PathText(const std::filesystem::path& path);

}  // namespace kj
