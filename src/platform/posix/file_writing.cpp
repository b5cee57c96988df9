#include "platform/file_writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/temporary_files.h"
#include "platform/temporary_name.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// How often the destination is looked at again when it was replaced between
// the look and the moment the new file takes its place: enough for many
// writers of one file, few enough that a destination that never holds still
// is told rather than fought over.
constexpr int kLooks = 16;

std::error_code Error(int error_number) {
    return {error_number, std::generic_category()};
}

// A descriptor, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // Closes it now: some file systems report a failed write only here.
    std::error_code Close() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? Error(errno) : std::error_code();
    }

  private:
    int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// What the destination is, told once by the file the path leads to.
struct Look {
    enum class Kind {
        Absent,          // nothing there, or a link to nothing: a file is made
        OrdinaryFile,    // replaced
        WrittenThrough,  // a character device or a pipe: takes the bytes as they are
        StandardOutput,  // the program's own output, written where it stands
        Folder,
        Other,  // a block device, a socket
    };
    Kind kind = Kind::Absent;
    struct stat status {};  // the file looked at, when there is one
    fs::path file;  // Absent and OrdinaryFile: where the links end, the name to put the file at
};

std::error_code LookAt(const fs::path& given, Look& look) {
    look = {};
    // The descriptor of what the path leads to, links followed, opened to be
    // looked at only: nothing is read, a pipe is not waited for.
    const Descriptor path(::open(given.c_str(), O_PATH | O_CLOEXEC));
    if (!path.valid()) {
        if (errno != ENOENT) return Error(errno);
        look.kind = Look::Kind::Absent;
        return FollowLinks(given, look.file);
    }
    if (::fstat(path.get(), &look.status) != 0) return Error(errno);
    struct stat out {};
    const mode_t mode = look.status.st_mode;
    if (::fstat(STDOUT_FILENO, &out) == 0 && SameFile(look.status, out)) {
        // Replacing the file would leave the output on the old one, and what
        // the program prints after would overwrite the start of a new one.
        look.kind = Look::Kind::StandardOutput;
    } else if (S_ISREG(mode)) {
        look.kind = Look::Kind::OrdinaryFile;
        return FollowLinks(given, look.file);
    } else if (S_ISCHR(mode) || S_ISFIFO(mode)) {
        look.kind = Look::Kind::WrittenThrough;
    } else if (S_ISDIR(mode)) {
        look.kind = Look::Kind::Folder;
    } else {
        look.kind = Look::Kind::Other;
    }
    return {};
}

// A device or a pipe takes the bytes as they are: there is no file to
// replace, and making one would put a plain file where the device was.
// `changed` when the path no longer leads to the one looked at.
std::error_code WriteThrough(const fs::path& given, const Look& look, std::string_view bytes,
                             bool& changed) {
    // Opening without truncating changes nothing, whatever stands there now.
    Descriptor fd(::open(given.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return Error(errno);
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0) return Error(errno);
    changed = !SameFile(now, look.status);
    if (changed) return {};
    const bool written = WriteAll(fd.get(), bytes);
    const int error_number = errno;
    const std::error_code closed = fd.Close();
    if (!written) return Error(error_number);
    return closed;
}

// Whether unnamed files can be given a name here: the kernel makes them, and
// /proc shows their descriptors.
bool NoUnnamedFiles(int error_number) {
    return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

// A name in the folder no other writer in this process or another one is
// using at the same moment; O_EXCL, or a link's EEXIST, makes sure of it.
fs::path NextTemporaryName() {
    static std::atomic<std::uint64_t> counter{0};
    return TemporaryName(static_cast<std::uint64_t>(::getpid()), counter++);
}

enum class Placing { Placed, Changed };

// The new file, whole and durable in the destination's folder before it is
// given the destination's name. Where the kernel makes unnamed files it has
// no name at all until then, so that no interruption can leave it behind;
// elsewhere it has a temporary one, removed on failure and on interruption.
class NewFile {
  public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (named_) ::unlinkat(folder_.get(), name_.c_str(), 0);
    }

    const fs::path& folder() const { return folder_path_; }

    std::error_code Write(const fs::path& folder, std::string_view bytes, const Look& look) {
        folder_path_ = folder;
        // Every step below is taken in the folder itself, so that a path that
        // is long already gets no longer.
        folder_ = Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.valid()) return Error(errno);
        static const bool proc_shows_descriptors = ::access("/proc/self/fd", X_OK) == 0;
        if (proc_shows_descriptors) {
            file_ =
                Descriptor(::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
            if (!file_.valid() && !NoUnnamedFiles(errno)) return Error(errno);
        }
        if (!file_.valid()) {
            if (std::error_code error = OpenNamed()) return error;
        }
        if (!WriteAll(file_.get(), bytes) || !KeepPermissions(look) || ::fsync(file_.get()) != 0) {
            return Error(errno);
        }
        return {};
    }

    // Gives the file the destination's name, unless the destination is no
    // longer what was looked at: something came where nothing was, or the
    // file looked at was replaced meanwhile.
    std::error_code PutInPlace(const Look& look, Placing& placing) {
        const fs::path name = look.file.filename();
        if (mode_ != (look.status.st_mode & 07777) && look.kind == Look::Kind::OrdinaryFile) {
            if (!KeepPermissions(look) || ::fsync(file_.get()) != 0) return Error(errno);
        }
        if (look.kind == Look::Kind::Absent) return PutNew(name, placing);
        // Replacing a file needs a name of its own for a moment: rename puts
        // it over the old file in one step. Once named, the file keeps the
        // name until it is in place: an unnamed file linked once cannot be
        // linked again.
        if (!named_) {
            if (std::error_code error = LinkUnnamed()) return error;
        }
        struct stat now {};
        if (::fstatat(folder_.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(now, look.status)) {
            placing = Placing::Changed;
            return {};
        }
        if (::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str()) != 0) {
            return Error(errno);
        }
        Placed(placing);
        return {};
    }

    int folder_descriptor() const { return folder_.get(); }

  private:
    // Gives the file a name in the folder that no other writer is using,
    // kept for removal on interruption before it exists: `make` makes the
    // name and says whether it could.
    template <class Make>
    std::error_code TakeFreeName(Make make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = NextTemporaryName();
            kept_.emplace(folder_path_ / name_);
            if (make(name_)) {
                named_ = true;
                return {};
            }
            const int error_number = errno;
            kept_.reset();
            if (error_number != EEXIST) return Error(error_number);
        }
        return Error(EEXIST);
    }

    std::error_code OpenNamed() {
        return TakeFreeName([this](const fs::path& name) {
            file_ = Descriptor(::openat(folder_.get(), name.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            return file_.valid();
        });
    }

    // A replaced file keeps the permissions it had; a new one gets the
    // ordinary ones the umask allows, as it was made with.
    bool KeepPermissions(const Look& look) {
        if (look.kind != Look::Kind::OrdinaryFile) return true;
        mode_ = look.status.st_mode & 07777;
        return ::fchmod(file_.get(), mode_) == 0;
    }

    // Gives the unnamed file a temporary name in the folder.
    std::error_code LinkUnnamed() {
        return TakeFreeName([&](const fs::path& name) { return LinkUnnamedAs(name) == 0; });
    }

    // Gives the unnamed file `name` in the folder, if no file has it.
    int LinkUnnamedAs(const fs::path& name) const {
        const std::string unnamed = "/proc/self/fd/" + std::to_string(file_.get());
        return ::linkat(AT_FDCWD, unnamed.c_str(), folder_.get(), name.c_str(), AT_SYMLINK_FOLLOW);
    }

    // The file has the destination's name and no other; it was made durable
    // before, so what closing says no longer matters.
    void Placed(Placing& placing) {
        named_ = false;
        kept_.reset();
        file_.Close();
        placing = Placing::Placed;
    }

    // A new destination gets its name only if nothing took it meanwhile.
    std::error_code PutNew(const fs::path& name, Placing& placing) {
        int result = 0;
        if (!named_) {
            result = LinkUnnamedAs(name);
        } else {
            result = ::renameat2(folder_.get(), name_.c_str(), folder_.get(), name.c_str(),
                                 RENAME_NOREPLACE);
            // A file system that cannot promise it takes the plain rename.
            if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
                result = ::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str());
            }
        }
        if (result != 0) {
            if (errno != EEXIST) return Error(errno);
            placing = Placing::Changed;
            return {};
        }
        Placed(placing);
        return {};
    }

    fs::path folder_path_;
    Descriptor folder_;
    Descriptor file_;
    bool named_ = false;
    fs::path name_;
    std::optional<TemporaryFileName> kept_;
    mode_t mode_ = 0;
};

// A writer killed outright (SIGKILL runs no handler) while its file had a
// temporary name leaves the name behind; the next replacement in the same
// folder removes such names once the process that made them is gone. Done
// after the write, so it delays nothing, and quietly: a name that cannot be
// removed is no reason to fail the write.
void RemoveNamesOfDeadWriters(int listing_fd) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(::dup(listing_fd)), ::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::uint64_t writer = WriterOfTemporaryName(entry->d_name);
        if (writer == 0 || writer > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()) ||
            static_cast<pid_t>(writer) == ::getpid()) {
            continue;
        }
        if (::kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (::fstatat(listing_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(listing_fd, entry->d_name, 0);
        }
    }
}

// Makes the new name durable, and sweeps the folder after a replacement; a
// folder that cannot be synced or listed is no reason to call a finished
// write failed.
void FinishInFolder(const NewFile& file, bool replaced) {
    const Descriptor folder(
        ::openat(file.folder_descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return;
    ::fsync(folder.get());
    if (replaced) RemoveNamesOfDeadWriters(folder.get());
}

fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& given, std::string_view bytes) {
    std::optional<NewFile> file;
    for (int looks = 0; looks < kLooks; ++looks) {
        Look look;
        if (std::error_code error = LookAt(given, look)) return error;
        switch (look.kind) {
            case Look::Kind::StandardOutput:
                return WriteAll(STDOUT_FILENO, bytes) ? std::error_code() : Error(errno);
            case Look::Kind::WrittenThrough: {
                bool changed = false;
                const std::error_code error = WriteThrough(given, look, bytes, changed);
                if (changed) continue;
                return error;
            }
            case Look::Kind::Folder:
                return Error(EISDIR);
            case Look::Kind::Other:
                return Error(EOPNOTSUPP);
            case Look::Kind::OrdinaryFile:
                // No write bit for anyone: the user protected the file, and
                // replacing it is not this program's call, root or not.
                if ((look.status.st_mode & 0222) == 0) return WritingRefusal::ReadOnlyFile;
                break;
            case Look::Kind::Absent:
                break;
        }
        const fs::path folder = FolderOf(look.file);
        if (!file || file->folder() != folder) {
            file.emplace();
            if (std::error_code error = file->Write(folder, bytes, look)) return error;
        }
        Placing placing = Placing::Changed;
        if (std::error_code error = file->PutInPlace(look, placing)) return error;
        if (placing == Placing::Placed) {
            FinishInFolder(*file, look.kind == Look::Kind::OrdinaryFile);
            return {};
        }
    }
    return WritingRefusal::KeptChanging;
}

}  // namespace kj
