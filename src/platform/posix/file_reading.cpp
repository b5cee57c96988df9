/*
 * Reads a file through a POSIX descriptor held in handle_, where kNoFile stands for no open file.
 * Open closes the earlier file first, so one reader can serve several files in turn.
 */
#include "platform/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace kj {
namespace {

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

}  // namespace

std::error_code FileReader::Open(const std::filesystem::path& file) {
    Close();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    handle_ = fd;
    return {};
}

std::error_code FileReader::Read(std::span<char> into, std::size_t& got) {
    // Zero bytes without an error means the end of the file, or an empty buffer.
    got = 0;
    if (handle_ == kNoFile) return std::make_error_code(std::errc::bad_file_descriptor);
    const std::size_t wanted = std::min<std::size_t>(into.size(), SSIZE_MAX);
    while (true) {
        const ssize_t read = ::read(static_cast<int>(handle_), into.data(), wanted);
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            return {};
        }
        // A signal came before any byte was read, so the read is tried again.
        if (errno != EINTR) return LastError();
    }
}

// A file opened only for reading loses nothing when closing fails.
void FileReader::Close() {
    // The handle is cleared as it is closed, so a second Close cannot hit a reused descriptor.
    if (handle_ != kNoFile) ::close(static_cast<int>(std::exchange(handle_, kNoFile)));
}

}  // namespace kj
