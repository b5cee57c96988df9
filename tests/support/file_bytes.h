#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kj::test {

// Writes the bytes exactly, creating the file's folders as needed.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// The whole file, or an empty string when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// The code page 932 bytes of a text, for writing fixtures from readable literals.
std::string Sjis(std::u16string_view text);
// Where the repository's own files are (examples, test data).
std::filesystem::path SourceDir();

}  // namespace kj::test
