#include "platform/file_writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/temporary_files.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

std::error_code Error(int error_number) {
    return {error_number, std::generic_category()};
}

// What a temporary name beside the destination starts with; the writer's
// process number, a counter and an attempt follow.
std::string TemporaryPrefix(const fs::path& destination) {
    // Kept short enough that the temporary name stays within the system's
    // limit on file names whenever the destination's own name does.
    return "." + destination.filename().string().substr(0, 200) + ".tmp-";
}

// A name no other writer in this process or another one is using at the
// same moment; O_EXCL below makes sure of it.
fs::path TemporaryName(const fs::path& destination, int attempt) {
    static std::atomic<unsigned> counter{0};
    const std::string name = TemporaryPrefix(destination) + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(attempt);
    return destination.parent_path() / name;
}

// The process number in a temporary name of the destination's: the prefix,
// then three numbers joined by "-" and nothing else; 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    long numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto [end, error] =
            std::from_chars(name.data(), name.data() + name.size(), numbers[i]);
        if (error != std::errc() || end == name.data() || numbers[i] < 0) return 0;
        name.remove_prefix(static_cast<std::size_t>(end - name.data()));
        if (i < 2 && !name.starts_with('-')) return 0;
        if (i < 2) name.remove_prefix(1);
    }
    const bool process_number = numbers[0] > 0 && numbers[0] <= std::numeric_limits<pid_t>::max();
    return name.empty() && process_number ? static_cast<pid_t>(numbers[0]) : 0;
}

// A writer killed outright (SIGKILL runs no handler) between naming its file
// and renaming it over the destination leaves the name behind; the next
// replacement of the same destination removes such names once the process
// that made them is gone. Done after the write, so it delays nothing, and
// quietly: a name that cannot be removed is no reason to fail the write.
void RemoveNamesOfDeadWriters(const fs::path& destination) {
    const fs::path folder = destination.parent_path().empty() ? "." : destination.parent_path();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return;
    const std::string prefix = TemporaryPrefix(destination);
    while (const dirent* entry = ::readdir(listing.get())) {
        const pid_t writer = WriterOf(entry->d_name, prefix);
        if (writer == 0 || writer == ::getpid()) continue;
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (::fstatat(::dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(::dirfd(listing.get()), entry->d_name, 0);
        }
    }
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

// The path a chain of symbolic links ends at, whether or not something is
// there; ELOOP for a chain that goes round or on too long.
std::error_code FollowLinks(const fs::path& given, fs::path& target) {
    target = given;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            return errno == ENOENT ? std::error_code() : Error(errno);
        }
        if (!S_ISLNK(status.st_mode)) return {};
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return error;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Error(ELOOP);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A device or a pipe takes the bytes as they are: there is no file to
// replace, and making one would put a plain file where the device was.
std::error_code WriteThrough(const fs::path& destination, std::string_view bytes, int flags) {
    const int fd = ::open(destination.c_str(), O_WRONLY | O_CLOEXEC | flags);
    if (fd < 0) return Error(errno);
    const bool written = WriteAll(fd, bytes);
    int error_number = errno;
    if (::close(fd) != 0 && written) return Error(errno);
    return written ? std::error_code() : Error(error_number);
}

// Writes the bytes to the open temporary file, with the old file's
// permissions, and makes them durable.
std::error_code FillTemporary(int fd, const fs::path& destination, std::string_view bytes) {
    if (!WriteAll(fd, bytes) || !KeepPermissions(fd, destination) || ::fsync(fd) != 0) {
        return Error(errno);
    }
    return {};
}

// The named way, for file systems without unnamed files: a new name beside
// the destination, removed on failure and on interruption.
std::error_code WriteThroughNamedTemporary(const fs::path& destination, std::string_view bytes) {
    fs::path temporary;
    const int fd = OpenTemporary(destination, temporary);
    if (fd < 0) return Error(errno);
    const TemporaryFileName kept(temporary);
    std::error_code error = FillTemporary(fd, destination, bytes);
    if (::close(fd) != 0 && !error) error = Error(errno);
    if (!error && ::rename(temporary.c_str(), destination.c_str()) != 0) error = Error(errno);
    if (error) ::unlink(temporary.c_str());
    return error;
}

// Gives the unnamed file its place: a new destination is linked in at once,
// so the file has a name only when it is whole; an existing one is replaced
// by linking a temporary name and renaming it over, the one moment a name
// beside the destination exists.
std::error_code PutUnnamedInPlace(int fd, const fs::path& destination) {
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, destination.c_str(), AT_SYMLINK_FOLLOW) ==
        0) {
        return {};
    }
    if (errno != EEXIST) return Error(errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temporary = TemporaryName(destination, attempt);
        const TemporaryFileName kept(temporary);
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) !=
            0) {
            if (errno == EEXIST) continue;
            return Error(errno);
        }
        if (::rename(temporary.c_str(), destination.c_str()) != 0) {
            const int error_number = errno;
            ::unlink(temporary.c_str());
            return Error(error_number);
        }
        return {};
    }
    return Error(EEXIST);
}

// Whether unnamed files can be given a name here: the kernel makes them, and
// /proc shows their descriptors.
bool NoUnnamedFiles(int error_number) {
    return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

std::error_code WriteRegularFile(const fs::path& destination, std::string_view bytes) {
    const fs::path folder = destination.parent_path().empty() ? "." : destination.parent_path();
    static const bool proc_shows_descriptors = ::access("/proc/self/fd", X_OK) == 0;
    const int fd = proc_shows_descriptors
                       ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                       : -1;
    if (fd < 0) {
        if (proc_shows_descriptors && !NoUnnamedFiles(errno)) return Error(errno);
        return WriteThroughNamedTemporary(destination, bytes);
    }
    std::error_code error = FillTemporary(fd, destination, bytes);
    if (!error) error = PutUnnamedInPlace(fd, destination);
    if (::close(fd) != 0 && !error) error = Error(errno);
    return error;
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& given, std::string_view bytes) {
    struct stat status {};
    const bool exists = ::stat(given.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return Error(errno);
    // The program's own standard output (-o /dev/stdout) is written where it
    // stands: replacing the file would leave the output on the old one, and
    // what the program prints after would overwrite the start of a new one.
    struct stat out {};
    if (exists && ::fstat(STDOUT_FILENO, &out) == 0 && SameFile(status, out)) {
        return WriteAll(STDOUT_FILENO, bytes) ? std::error_code() : Error(errno);
    }
    if (exists && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        return WriteThrough(given, bytes, 0);
    }
    if (exists && S_ISDIR(status.st_mode)) return Error(EISDIR);
    if (exists && !S_ISREG(status.st_mode)) return Error(EOPNOTSUPP);

    // A link stays a link: the file it leads to is the one replaced, or made.
    fs::path destination;
    if (std::error_code error = FollowLinks(given, destination)) return error;
    struct stat target {};
    if (exists && (::stat(destination.c_str(), &target) != 0 || !SameFile(status, target))) {
        // Reached through a link the path does not spell out: only writing
        // through reaches it.
        return WriteThrough(given, bytes, O_TRUNC);
    }
    if (std::error_code error = WriteRegularFile(destination, bytes)) return error;
    SyncFolder(destination.parent_path());
    if (exists) RemoveNamesOfDeadWriters(destination);
    return {};
}

}  // namespace kj
