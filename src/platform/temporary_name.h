#pragma once

// The name a writer gives its new file beside the destination until the file
// is whole and put in the destination's place, and how a later writer tells
// such a name left by a writer that was killed outright.

#include <cstdint>
#include <filesystem>

namespace kj {

// ".kj-<process>-<number>.tmp": the writer's process number and a number of
// its own, which a writer counts on until a name is free. Hidden where a
// leading dot hides a file, and short: it fits wherever a destination's name
// fits, and a path no longer than the destination's holds it.
std::filesystem::path TemporaryName(std::uint64_t process, std::uint64_t number);

// The process number in a name of exactly that shape; 0 for any other name.
std::uint64_t WriterOfTemporaryName(const std::filesystem::path& name);

}  // namespace kj
