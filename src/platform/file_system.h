#pragma once

// Questions about files and folders on native paths, and the probe that
// opens a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kj {

// What makes a file the one it is, by whatever path or link it is reached:
// its volume and its number there; and how many names (hard links) it has.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t names = 0;

    bool SameFile(const FileIdentity& other) const {
        return volume == other.volume && file == other.file;
    }
};

// The identity of the file the path names, links followed; none when it
// cannot be examined.
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path);

// True when the path names an ordinary file, a symbolic link to one included.
bool IsOrdinaryFile(const std::filesystem::path& path);

// True for a file the system hides from listings: on POSIX one whose name
// begins with "."; on Windows one marked hidden or as a system file.
bool IsHiddenFile(const std::filesystem::path& path);

// The path with its last name as the folder stores it. On Windows a name
// found regardless of case may be stored in other letters ("X5.TXT" for
// "x5.txt"); on POSIX a name found is stored as it was asked for.
std::filesystem::path WithStoredName(const std::filesystem::path& path);

// True for a file name the system keeps for itself and never gives a file:
// on Windows the device names (CON, NUL, AUX, PRN, COM1-9, LPT1-9, with any
// extension) and names ending in a dot or a space; on POSIX none.
bool IsReservedName(const std::filesystem::path& name);

// True when the folder exists and may be entered.
bool CanEnterFolder(const std::filesystem::path& folder);

// True when the folder's entries can be listed: a drive's root is ready. A
// removable drive without a medium answers false at once, without asking
// the user to insert one.
bool CanListFolder(const std::filesystem::path& folder);

// Opens the file for reading and writing and closes it again: a missing file
// is created empty, an existing one is neither truncated nor changed. When
// given, `created` tells whether this call made the file; it says false
// whenever that cannot be told for sure.
[[nodiscard]] std::error_code OpenOrCreateFile(const std::filesystem::path& file,
                                               bool* created = nullptr);

}  // namespace kj
