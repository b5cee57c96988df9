#pragma once

// Reading files on native paths: piece by piece into the caller's buffer, or
// whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace kj {

// A file read from its start to its end, in pieces of the caller's choosing.
// Closed when the reader goes.
class FileReader {
  public:
    FileReader() = default;
    ~FileReader();
    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens the file for reading, closing the one open before, if any.
    [[nodiscard]] std::error_code Open(const std::filesystem::path& file);

    // Reads the next bytes of the file into `into`: as many as the system
    // gives at once, at least one unless the file has ended. `got` is the
    // number read, 0 at the end of the file.
    [[nodiscard]] std::error_code Read(std::span<char> into, std::size_t& got);

    void Close();

  private:
    // The system's handle of the open file (a descriptor, or a HANDLE on
    // Windows); kNoFile when none is open.
    static constexpr std::intptr_t kNoFile = -1;
    std::intptr_t handle_ = kNoFile;
};

// Reads the whole file into `bytes`. On failure `bytes` is empty and the error
// says why.
[[nodiscard]] std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

// Reads the file's first `most` bytes into `bytes`, or all of it when it is
// shorter, never more: a file of any length, or one without an end, is
// decided by its start. On failure `bytes` is empty and the error says why.
[[nodiscard]] std::error_code ReadFileStart(const std::filesystem::path& file, std::size_t most,
                                            std::string& bytes);

}  // namespace kj
