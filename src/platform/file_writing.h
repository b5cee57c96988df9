#pragma once

// Writing a whole file so that it appears complete or not at all.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kj {

// Writes the bytes as the whole content of `destination`: they go to a new
// temporary file in the destination's folder, which is flushed to the disk,
// closed and only then put in the destination's place. On any failure the
// temporary file is removed, the destination is left as it was (absent or
// with its old content) and the system's reason is returned. An existing
// destination keeps its permissions.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& destination,
                                                  std::string_view bytes);

}  // namespace kj
