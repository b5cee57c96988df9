/*
 * Answers questions about files and folders through POSIX calls, and creates files that are
 * missing. The questions turn a failure into a plain no or an empty result; OpenOrCreateFile alone
 * hands back the system's reason.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kj {

std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path) {
    // Links are followed, so a link and its target give the same device and inode.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_nlink)};
}

bool IsOrdinaryFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsHiddenFile(const std::filesystem::path& path) {
    const std::string name = path.filename().native();
    // Only the last name counts: "/home/.cache/a" is not hidden, and a path ending in a separator
    // has no name to test.
    return !name.empty() && name.front() == '.';
}

std::filesystem::path WithStoredName(const std::filesystem::path& path) {
    return path;
}

bool CanEnterFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // On a folder, X_OK asks for the right to pass through, which is separate from the right to
    // list it.
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), X_OK) == 0;
}

bool CanListFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Opening the listing is the test itself; an empty folder passes.
    std::filesystem::directory_iterator listing(folder, error);
    return !error;
}

std::error_code OpenOrCreateFile(const std::filesystem::path& file, bool* created) {
    if (created != nullptr) *created = false;
    // Made here only when an exclusive creation succeeds; otherwise the file
    // was there (or a link points at a missing one, which opening creates).
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (created != nullptr) *created = true;
    } else if (errno == EEXIST) {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0) return {errno, std::generic_category()};
    if (::close(fd) != 0) return {errno, std::generic_category()};
    return {};
}

bool IsReservedName(const std::filesystem::path&) {
    return false;
}

}  // namespace kj
