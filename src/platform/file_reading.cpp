#include "platform/file_reading.h"

#include <algorithm>
#include <utility>

namespace kj {

// Owning the handle is the same on every system; opening, reading and
// closing it are each system's own.
FileReader::~FileReader() {
    Close();
}

FileReader::FileReader(FileReader&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoFile)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, kNoFile);
    }
    return *this;
}

namespace {

enum class Buffer { Grows, Fixed };

// Reads the opened file into `bytes` until it ends, or until the buffer is
// full when it is Fixed; `bytes` keeps what was read, or nothing on error.
std::error_code ReadInto(FileReader& reader, std::string& bytes, Buffer buffer) {
    std::size_t filled = 0;
    while (buffer == Buffer::Grows || filled < bytes.size()) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        std::size_t got = 0;
        if (std::error_code error = reader.Read(std::span(bytes).subspan(filled), got)) {
            bytes.clear();
            return error;
        }
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    FileReader reader;
    if (std::error_code error = reader.Open(file)) return error;
    // The size is only a first guess, since the file may change while it is
    // read; one spare byte shows the end without growing the buffer.
    std::error_code no_size;
    const std::uintmax_t size = std::filesystem::file_size(file, no_size);
    bytes.resize(no_size ? 64 * 1024 : static_cast<std::size_t>(size) + 1);
    return ReadInto(reader, bytes, Buffer::Grows);
}

std::error_code ReadFileStart(const std::filesystem::path& file, std::size_t most,
                              std::string& bytes) {
    bytes.clear();
    FileReader reader;
    if (std::error_code error = reader.Open(file)) return error;
    bytes.resize(most);
    return ReadInto(reader, bytes, Buffer::Fixed);
}

}  // namespace kj
