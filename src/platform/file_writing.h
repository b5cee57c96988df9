#pragma once

// Writing a whole file so that it appears complete or not at all.

#include <filesystem>
#include <string_view>

#include "platform/failure.h"

namespace kj {

// Writes the bytes as the whole content of `destination`: they go to a new
// temporary file in the destination's folder, which is flushed to the disk,
// closed and only then renamed over the destination. On any failure the
// temporary file is removed and the destination is left as it was (absent
// or with its old content); the failure is DestinationUnwritable with the
// destination and the operating system's reason. An existing destination
// keeps its permission bits.
MaybeFailure WriteFileAtomically(const std::filesystem::path& destination, std::string_view bytes);

}  // namespace kj
