#pragma once

// Drive letters, the system's own on Windows and emulated elsewhere. A drive
// table maps letters to native folders; the process has a current drive and
// each drive a current folder (its root until set). The process's working
// directory is kept in step with the current drive's current folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kj {

struct Drive {
    char letter;                 // upper case, 'A' to 'Z'
    std::filesystem::path root;  // the native folder the drive stands for
};

// Whether a drive's root can be used now: it can be listed and, for a
// medium mounted under /media, /run/media or /mnt on POSIX, the medium is
// still mounted (its bare mount folder may stay behind when it is not).
bool IsDriveRootReady(const std::filesystem::path& root);

// What the drive lists show of a drive beside its letter: on Windows its
// volume label, on POSIX the last name of its folder ("/" for the root);
// empty when it has none.
std::u16string DriveLabel(const Drive& drive);

// Which drives a system has now, for a look at those that came or went. It is
// given the table as it stands, so that a drive that is still there keeps its
// letter.
using DriveLook = std::function<std::vector<Drive>(const std::vector<Drive>& table)>;

class Drives {
  public:
    // A table of the caller's own (tests); the current drive is the first
    // ready one, each drive at its root. The working directory is not touched
    // until a drive or folder is made current.
    explicit Drives(std::vector<Drive> table);
    // A table whose drives come and go as `look` tells.
    Drives(std::vector<Drive> table, DriveLook look);

    // The system's own drives (platform/<system>/system_drives.cpp). On POSIX:
    // C: is "/", D:, E:, ... the file systems mounted under /media, /run/media
    // and /mnt in the order of their mount points. On Windows: every drive the
    // system has, each at its root "X:\" and its own current folder as Windows
    // keeps it. The current drive and its folder come from the working
    // directory.
    static Drives FromSystem();

    const std::vector<Drive>& table() const;

    // Looks at which drives the system has now: a drive that came since joins
    // the table, in letter order; the answer is the letters of the drives
    // there, in the table's order. A drive that went stays in the table (a
    // path on it is then simply not ready). The system's table looks at the
    // system (on Windows every letter with a root, on POSIX "/" and the media
    // mount table read again); a table of the caller's own has all its
    // drives, always, unless it was given a look of its own.
    std::vector<char> DrivesThere();
    // A drive is ready when its folder exists and can be listed, and its
    // medium, if any, is mounted (IsDriveRootReady). Letters are matched
    // regardless of case.
    bool IsReady(char letter) const;

    char CurrentDrive() const;
    // Native folder; the drive's root until set.
    std::filesystem::path CurrentFolder(char letter) const;

    // Fails (false) when the letter is not in the table or the drive is not
    // ready; otherwise the working directory moves to the drive's current folder.
    bool SetCurrentDrive(char letter);
    // Makes a native folder the current folder of the drive that holds it
    // (and the working directory, when that drive is current). False when no
    // drive holds it or it cannot be entered.
    bool SetCurrentFolder(const std::filesystem::path& folder);

    // Makes the drive holding the native folder current, with that folder as
    // its current folder; the working directory is not touched (it is where
    // the program started). False when no drive holds the folder.
    bool StartIn(const std::filesystem::path& folder);

    // Where a folder list goes when its folder has gone (deleted, or its
    // drive's medium taken out): the nearest folder above it on its drive
    // that can still be listed; when the whole drive has gone, the current
    // folder of the current drive, else of the first drive that is ready (its
    // root, should that folder have gone too). Nothing when no drive is ready.
    std::optional<std::filesystem::path> NearestFolder(const std::filesystem::path& gone) const;

    // The drive whose root holds the path, the deepest root winning when
    // roots nest; nothing when no drive of the table holds it.
    std::optional<Drive> DriveHolding(const std::filesystem::path& path) const;

    // A path text as typed or shown: "X:\a\b" from drive X's root, "X:a\b"
    // from drive X's current folder, "\" and "/" both separate; a path on no
    // drive (IsNativeAbsolute) passes unchanged; anything else is taken from
    // the current drive's current folder. Nothing when the drive is not in the
    // table.
    std::optional<std::filesystem::path> Resolve(std::u16string_view path_text) const;
    // Resolve's walk, step by step: the native path of the text up to the end
    // of each piece between backslashes, the drive part left out and empty
    // pieces passed over. "X:\a\b/c\d" goes through "X:\a" and "X:\a\b/c"
    // to "X:\a\b/c\d"; "X:\" has no step; a path on no drive is one step.
    // Nothing when Resolve gives nothing.
    std::optional<std::vector<std::filesystem::path>> ResolveWay(
        std::u16string_view path_text) const;

    // A native folder as a path text: "/home/u/data" is "C:\home\u\data"; a
    // folder under a mounted medium takes that medium's letter. A drive's root
    // keeps its trailing "\" ("C:\"), any other folder has none. A folder on no
    // drive keeps its native form.
    std::u16string ShowFolder(const std::filesystem::path& folder) const;

  private:
    // Resolve, and, when `way` is given, ResolveWay's steps into it.
    std::optional<std::filesystem::path> ResolveAlong(
        std::u16string_view path_text, std::vector<std::filesystem::path>* way) const;
    const Drive* Find(char letter) const;
    // The drive whose root holds the folder, the longest root winning.
    const Drive* Holding(const std::filesystem::path& folder) const;
    std::filesystem::path& FolderOf(char letter);

    std::vector<Drive> table_;
    DriveLook look_;
    char current_ = 'C';
    std::vector<std::pair<char, std::filesystem::path>> current_folders_;
};

}  // namespace kj
