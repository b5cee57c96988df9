/*
 * Reads and writes test files byte for byte, encodes text for them and locates the source tree.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

#include "platform/cp932.h"

namespace kj::test {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps Windows from turning each LF into CR LF, which would spoil the line ends
    // under test.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Sjis(std::u16string_view text) {
    return EncodeCp932(text);
}

std::filesystem::path SourceDir() {
    return std::filesystem::path(u8"" KJ_SOURCE_DIR);
}

}  // namespace kj::test
