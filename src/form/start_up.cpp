/*
 * Gathers what DecideStartFolders needs and stores the kept folders again only when its answer
 * changed them.
 */
#include "form/start_up.h"

#include <system_error>

#include "platform/file_system.h"

namespace kj::form {

StartFolders StartUp(const std::vector<std::filesystem::path>& arguments, FolderKeeper& keeper) {
    std::error_code error;
    StartRequest request;
    request.arguments = arguments;
    // With an error code this does not throw; on failure the path is empty and a relative argument
    // stays relative.
    request.working_folder = std::filesystem::current_path(error);
    request.kept = keeper.Read();
    request.exists = [](const std::filesystem::path& folder) { return CanEnterFolder(folder); };
    StartFolders start = DecideStartFolders(request);
    if (start.kept != request.kept) keeper.Write(start.kept);
    return start;
}

}  // namespace kj::form
