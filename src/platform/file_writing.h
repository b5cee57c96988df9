#pragma once

// Writing a whole file so that it appears complete or not at all.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kj {

// Writes the bytes as the whole content of `destination`: they go to a new
// temporary file in the destination's folder, which is flushed to the disk,
// closed and only then put in the destination's place, so that whoever reads
// the destination meanwhile, and however many runs write it at once, finds
// the old file or one whole new one. What stands there is decided once, from
// the file found at the path: an ordinary file is replaced (a symbolic link
// stays, the file it leads to is replaced; another name of a hard-linked
// file keeps the old content) and keeps its permissions; a character device
// or a pipe, and the program's own standard output, take the bytes as they
// are; anything else is refused. On any failure the temporary file is
// removed, the destination is left as it was (absent or with its old
// content) and the reason is returned.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& destination,
                                                  std::string_view bytes);

// Why the writer refused or gave up where the system itself raised no error.
enum class WritingRefusal {
    ReadOnlyFile = 1,  // the file at the destination is marked read-only
    KeptChanging,      // the destination was replaced again and again while it was put in place
};

const std::error_category& WritingRefusalCategory();

inline std::error_code make_error_code(WritingRefusal refusal) {
    return {static_cast<int>(refusal), WritingRefusalCategory()};
}

}  // namespace kj

template <>
struct std::is_error_code_enum<kj::WritingRefusal> : std::true_type {};
