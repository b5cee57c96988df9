#pragma once

// The paths of one conversion, each checked and looked up once: a front end
// that asks the user about them between the checks (the window's Execute)
// hands the run what it found, so that nothing is looked up again.

#include <filesystem>
#include <utility>

#include "failures/failure.h"
#include "source/source_file.h"

namespace kj {

// A name the system keeps for its devices ("CON", "nul.dat") or one it
// would cut ("a.", "b ") never names the file or folder the user meant: the
// folder test of "site " finds "site", the files in it are not found. Fails
// with its own reason, naming the path up to that name.
[[nodiscard]] MaybeFailure CheckPathNames(const std::filesystem::path& path);

// Fails unless `folder` is a folder with no such name, saying why: missing, something other
// than a folder (error: not_a_directory), a path longer than the system takes
// (filename_too_long), or another reason of the system's.
[[nodiscard]] MaybeFailure CheckSourceFolder(const std::filesystem::path& folder);

// A source folder that was there when CheckSourceFolder looked.
class CheckedSourceFolder {
  public:
    const std::filesystem::path& path() const { return folder_; }

  private:
    friend Result<CheckedSourceFolder> CheckSource(std::filesystem::path folder);
    explicit CheckedSourceFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
};

// Fails as CheckSourceFolder does.
Result<CheckedSourceFolder> CheckSource(std::filesystem::path folder);

// A checked source folder, the source files found in it, and a destination
// that is, however written, none of them.
class CheckedPaths {
  public:
    const std::filesystem::path& source_folder() const { return source_folder_; }
    const SourceFiles& source_files() const { return source_files_; }
    const std::filesystem::path& destination() const { return destination_; }

  private:
    friend Result<CheckedPaths> CheckPaths(const CheckedSourceFolder& source,
                                           std::filesystem::path destination);
    CheckedPaths(std::filesystem::path source_folder, SourceFiles source_files,
                 std::filesystem::path destination)
        : source_folder_(std::move(source_folder)),
          source_files_(std::move(source_files)),
          destination_(std::move(destination)) {}

    std::filesystem::path source_folder_;
    SourceFiles source_files_;
    std::filesystem::path destination_;
};

// Finds the folder's source files once. Fails when they cannot be told
// (SourceUnreadable) or the destination is one of them (DestinationIsSource):
// a front end asks no question about such a file, it refuses it at once.
Result<CheckedPaths> CheckPaths(const CheckedSourceFolder& source,
                                std::filesystem::path destination);

}  // namespace kj
