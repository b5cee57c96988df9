#pragma once

// The folders of the last successful conversion, kept per user between runs
// of the window so that it opens where the work is. Nothing else is kept.

#include <filesystem>

namespace kj::form {

// An empty path: nothing kept for that list.
struct KeptFolders {
    std::filesystem::path source;
    std::filesystem::path destination;

    bool operator==(const KeptFolders&) const = default;
};

// Where the folders are kept: the user's settings on Linux, the user's
// registry hive on Windows. Neither call fails loudly: a store that cannot be
// read holds nothing, and one that cannot be written keeps what it had, since
// losing the place to start is no reason to trouble the user.
class FolderKeeper {
  public:
    virtual ~FolderKeeper() = default;
    virtual KeptFolders Read() const = 0;
    virtual void Write(const KeptFolders& folders) = 0;
};

}  // namespace kj::form
