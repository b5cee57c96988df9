#include "conversion/run_conversion.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "conversion/merge_by_depth.h"
#include "output/judgement_file.h"
#include "platform/file_system.h"
#include "platform/path_limits.h"
#include "source/source_file.h"
#include "source/source_readers.h"
#include "source/source_tables.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// A name the system keeps for its devices ("CON", "nul.dat") or one it
// would cut ("a.", "b ") never names the file the user meant: refused with its
// own reason rather than the system's error number.
[[nodiscard]] MaybeFailure CheckDestinationNames(const fs::path& destination) {
    fs::path reached = destination.root_path();
    for (const fs::path& name : destination.relative_path()) {
        reached /= name;
        if (IsReservedName(name)) return Failure{FailureKind::ReservedName, reached};
    }
    return std::nullopt;
}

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
// destination that is, however written, one of the files this run reads.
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

std::vector<std::string> MissingFiles(const SourceFiles& files) {
    std::vector<std::string> missing;
    const std::pair<const std::optional<fs::path>*, const char*> named[] = {
        {&files.title, kTitleFile},
        {&files.layers, kLayerFile},
        {&files.x5, kX5File},
        {&files.x100, kX100File}};
    for (const auto& [file, name] : named) {
        if (!*file) missing.emplace_back(name);
    }
    return missing;
}

Result<MergedPoints> ReadAndMergePoints(const SourceFiles& files, std::size_t chunk_bytes) {
    const Result<DepthTable> x5 = ReadX5Table({files.x5, chunk_bytes});
    if (!x5.ok()) return x5.failure();
    const Result<DepthTable> x100 = ReadX100Table({files.x100, chunk_bytes});
    if (!x100.ok()) return x100.failure();
    const int rows = x5.value().count + x100.value().count;
    if (rows > kMaxRecords) return Failure{FailureKind::TooManyPoints, {}, rows};
    return MergeByDepth(x5.value(), x100.value());
}

}  // namespace

MaybeFailure CheckSourceFolder(const fs::path& folder) {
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

MaybeFailure CheckDestinationIsNoSource(const fs::path& source_folder,
                                        const fs::path& destination) {
    // Sources that cannot be told are the run's failure: said now as later.
    const Result<SourceFiles> found = FindSourceFiles(source_folder);
    if (!found.ok()) return found.failure();
    return CheckDestinationIsNoSource(found.value(), destination);
}

Result<ConversionSummary> RunConversion(const fs::path& source_folder, const fs::path& destination,
                                        std::size_t read_chunk_bytes) {
    if (MaybeFailure failure = CheckSourceFolder(source_folder)) return *failure;
    if (MaybeFailure failure = CheckDestinationNames(destination)) return *failure;
    const Result<SourceFiles> found = FindSourceFiles(source_folder);
    if (!found.ok()) return found.failure();
    const SourceFiles& files = found.value();
    if (MaybeFailure failure = CheckDestinationIsNoSource(files, destination)) return *failure;

    const Result<std::u16string> title = ReadTitle({files.title, read_chunk_bytes});
    if (!title.ok()) return title.failure();
    const Result<LayerTable> layers = ReadLayerDepths({files.layers, read_chunk_bytes});
    if (!layers.ok()) return layers.failure();
    const Result<MergedPoints> points = ReadAndMergePoints(files, read_chunk_bytes);
    if (!points.ok()) return points.failure();

    // The writer takes the layer count as counted; it cuts both sections to 50.
    if (MaybeFailure failure =
            WriteJudgementFile(destination, title.value(), layers.value().count,
                               layers.value().depths, points.value().count, points.value().rows)) {
        return *failure;
    }
    ConversionSummary summary{std::min(layers.value().count, kMaxSectionRecords),
                              std::min(points.value().count, kMaxSectionRecords),
                              layers.value().count, points.value().count};
    summary.missing_files = MissingFiles(files);
    summary.lost_digits = FindLostDigits(layers.value().count, layers.value().depths,
                                         points.value().count, points.value().rows);
    return summary;
}

}  // namespace kj
