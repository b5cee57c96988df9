#include "conversion/checked_paths.h"

#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_system.h"
#include "platform/path_limits.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    // equivalent() cannot answer when one side cannot be examined; the same
    // path written twice is still the same file.
    const fs::path absolute_a = fs::absolute(a, error).lexically_normal();
    const fs::path absolute_b = fs::absolute(b, error).lexically_normal();
    return !error && absolute_a == absolute_b;
}

// The source data must never be overwritten by its own conversion: refuse a
// destination that is, however written, one of the files the run reads.
[[nodiscard]] MaybeFailure CheckDestinationIsNoSource(const SourceFiles& files,
                                                      const fs::path& destination) {
    for (const std::optional<fs::path>* source :
         {&files.title, &files.layers, &files.x5, &files.x100}) {
        if (*source && SameFile(**source, destination)) {
            return Failure{FailureKind::DestinationIsSource, destination};
        }
    }
    return std::nullopt;
}

}  // namespace

MaybeFailure CheckPathNames(const fs::path& path) {
    fs::path reached = path.root_path();
    for (const fs::path& name : path.relative_path()) {
        reached /= name;
        if (IsReservedName(name)) return Failure{FailureKind::ReservedName, reached};
    }
    return std::nullopt;
}

MaybeFailure CheckSourceFolder(const fs::path& folder) {
    if (MaybeFailure failure = CheckPathNames(folder)) return *failure;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!error && fs::is_directory(status)) return std::nullopt;
    Failure failure{FailureKind::SourceFolderMissing, folder};
    if (!error) {
        failure.error = std::make_error_code(std::errc::not_a_directory);
    } else if (BeyondPathLimits(folder)) {
        failure.error = std::make_error_code(std::errc::filename_too_long);
    } else if (error != std::errc::not_a_directory) {
        // A file on the way to the folder only means the folder is not there.
        failure.error = error;
    }
    return failure;
}

Result<CheckedSourceFolder> CheckSource(fs::path folder) {
    if (MaybeFailure failure = CheckSourceFolder(folder)) return *failure;
    return CheckedSourceFolder(std::move(folder));
}

Result<CheckedPaths> CheckPaths(const CheckedSourceFolder& source, fs::path destination) {
    Result<SourceFiles> found = FindSourceFiles(source.path());
    if (!found.ok()) return found.failure();
    if (MaybeFailure failure = CheckDestinationIsNoSource(found.value(), destination)) {
        return *failure;
    }
    return CheckedPaths(source.path(), std::move(found.value()), std::move(destination));
}

}  // namespace kj
