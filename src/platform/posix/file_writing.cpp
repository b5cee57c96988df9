#include "platform/file_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace kj {
namespace {

namespace fs = std::filesystem;

std::error_code Error(int error_number) {
    return {error_number, std::generic_category()};
}

// A name no other writer in this process or another one is using at the
// same moment; O_EXCL below makes sure of it.
fs::path TemporaryName(const fs::path& destination, int attempt) {
    static std::atomic<unsigned> counter{0};
    // Kept short enough that the temporary name stays within the system's
    // limit on file names whenever the destination's own name does.
    const std::string base = destination.filename().string().substr(0, 200);
    const std::string name = "." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(attempt);
    return destination.parent_path() / name;
}

// Opens a new temporary file beside the destination; -1 with errno set when
// the folder does not take one.
int OpenTemporary(const fs::path& destination, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(destination, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A replaced file keeps the permissions it had; a new one gets the
// ordinary ones the umask allows, as open gave it.
bool KeepPermissions(int fd, const fs::path& destination) {
    struct stat old_file;
    if (::stat(destination.c_str(), &old_file) != 0 || !S_ISREG(old_file.st_mode)) return true;
    return ::fchmod(fd, old_file.st_mode & 07777) == 0;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to call a finished write failed.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& destination, std::string_view bytes) {
    fs::path temporary;
    const int fd = OpenTemporary(destination, temporary);
    if (fd < 0) return Error(errno);

    bool failed = !WriteAll(fd, bytes) || !KeepPermissions(fd, destination) || ::fsync(fd) != 0;
    int error_number = errno;
    if (::close(fd) != 0 && !failed) {
        failed = true;
        error_number = errno;
    }
    if (!failed && ::rename(temporary.c_str(), destination.c_str()) != 0) {
        failed = true;
        error_number = errno;
    }
    if (failed) {
        ::unlink(temporary.c_str());
        return Error(error_number);
    }
    SyncFolder(destination.parent_path());
    return {};
}

}  // namespace kj
