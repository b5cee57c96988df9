#pragma once

// The window's start: where its lists open, from the program's arguments and
// the folders kept from the last successful conversion.

#include <filesystem>
#include <vector>

#include "form/kept_folders.h"
#include "form/start_folders.h"

namespace kj::form {

// Decides the start folders (DecideStartFolders, at most a second's wait for
// folders that do not answer) and forgets in `keeper` the kept folders that
// have gone.
StartFolders StartUp(const std::vector<std::filesystem::path>& arguments, FolderKeeper& keeper);

}  // namespace kj::form
