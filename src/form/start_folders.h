#pragma once

// Where the window's lists start: in the folder the program was given, else
// in the folders of the last successful conversion, else as they always did
// (the process's current drive and folder).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "form/kept_folders.h"

namespace kj::form {

// True when the folder exists and can be entered. It may block for as long
// as a drive takes to answer, so it is run apart from the caller and must
// own everything it uses.
using FolderExists = std::function<bool(const std::filesystem::path&)>;

struct StartRequest {
    std::vector<std::filesystem::path> arguments;  // after the program's name
    std::filesystem::path working_folder;          // where a relative argument starts
    KeptFolders kept;
    FolderExists exists;
    // How long start-up may wait for every folder together to answer.
    std::chrono::milliseconds bound{1000};
};

struct StartFolders {
    // Where each list starts; none: as it always did.
    std::optional<std::filesystem::path> source;
    std::optional<std::filesystem::path> destination;
    // What is kept from now on: a kept folder that has gone is forgotten; one
    // on a drive that did not answer in time is kept for another day.
    KeptFolders kept;
};

// Exactly one argument naming a folder: both lists start there. Otherwise
// each list starts in its kept folder if that still exists. An argument that
// is not a folder, or more than one, is passed over.
StartFolders DecideStartFolders(const StartRequest& request);

}  // namespace kj::form
