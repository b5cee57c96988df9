#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kj {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// Reads to the end of the file; `expected` is only a first guess of the size,
// since the file may change while it is read.
std::error_code ReadToEnd(int fd, std::size_t expected, std::string& bytes) {
    bytes.resize(expected + 1);  // one spare byte shows the end without another grow
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return LastError();
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return LastError();
    std::error_code error = ReadToEnd(fd.get(), static_cast<std::size_t>(status.st_size), bytes);
    if (error) bytes.clear();
    return error;
}

}  // namespace kj
