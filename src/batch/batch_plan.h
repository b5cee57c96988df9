#pragma once

// Which folders a batch converts (the subfolders of one folder, or folders
// chosen one by one), into which files, and what makes a batch unsafe to
// start.

#include <filesystem>
#include <system_error>
#include <vector>

#include "failures/failure.h"
#include "source/source_file.h"

namespace kj {

struct BatchFolder {
    std::filesystem::path name;         // the folder's own name
    std::filesystem::path source;       // the folder
    std::filesystem::path destination;  // <destination folder>/<name>.dat, once planned
    bool has_sources = false;           // holds a file the conversion reads; else skipped
    // A name the system keeps for itself (Windows' CON, "a."): such a folder
    // cannot be read by its name, and is a failure of its own, never skipped.
    bool reserved_name = false;
    // A folder with sources whose destination's name Windows cannot hold
    // ("CON.dat", "x:y.dat"), wherever the batch runs: a failure of its own,
    // not converted, so that what a batch writes can be copied to Windows and
    // a batch does on every system what it does on Windows.
    bool unfit_for_windows = false;
    SourceFiles found{};  // the source files, as the conversion will find them
};

enum class BatchClashKind {
    SameDestination,      // two subfolders would write one file (names differing in case)
    DestinationIsFolder,  // the destination is a subfolder this batch converts
    DestinationIsSource,  // the destination is, however reached, a file a conversion reads
};

// A destination a batch must not write: `folders` are the indexes in
// BatchPlan::folders of the subfolders concerned.
struct BatchClash {
    BatchClashKind kind{};
    std::filesystem::path destination;
    std::vector<std::size_t> folders;
};

// A converted folder whose destination is an existing file that is no
// judgement file, or one that could not be read to tell (`unreadable` says
// why): replaced only when the user insists.
struct OtherFile {
    std::size_t folder = 0;  // the index in BatchPlan::folders
    std::error_code unreadable{};
};

struct BatchPlan {
    std::vector<BatchFolder> folders;  // every folder, in name order (NameBefore)
    std::vector<BatchClash> clashes;   // empty when the batch may run
    std::vector<OtherFile> other_files{};
};

// The direct subfolders of `parent` in name order, each one's source files
// found as the conversion finds them; no destinations yet. Writes nothing.
// Fails when `parent` is no folder or cannot be listed.
Result<std::vector<BatchFolder>> FindSiteFolders(const std::filesystem::path& parent);

// The folders given (dropped on a window, say), in name order, each one's
// source files found; a folder given twice counts once. Folders of
// different parents may bear one name: their destinations then clash.
std::vector<BatchFolder> SiteFoldersOf(const std::vector<std::filesystem::path>& folders);

// Gives each folder its destination in `destination_folder` and checks every
// destination against the others, against the folders and their sources,
// and what stands at each one. Writes nothing.
BatchPlan PlanDestinations(std::vector<BatchFolder> folders,
                           const std::filesystem::path& destination_folder);

// FindSiteFolders, then PlanDestinations.
Result<BatchPlan> PlanBatch(const std::filesystem::path& parent,
                            const std::filesystem::path& destination_folder);

// Whether the folder holds a file the conversion reads, found as the
// conversion finds them; also when what it holds cannot be told, since its
// conversion then fails saying why.
bool HoldsSources(const std::filesystem::path& folder);

// The indexes of the folders whose sources were found, in order: the
// conversions a batch runs.
std::vector<std::size_t> FoldersToConvert(const std::vector<BatchFolder>& folders);

}  // namespace kj
