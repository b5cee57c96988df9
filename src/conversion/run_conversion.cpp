#include "conversion/run_conversion.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "conversion/merge_by_depth.h"
#include "output/judgement_file.h"
#include "platform/file_system.h"
#include "source/source_file.h"
#include "source/source_readers.h"
#include "source/source_tables.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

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

// The title as written when its field left out more than blanks.
std::optional<std::u16string> TitleCut(const std::u16string& title) {
    std::u16string written = TitleAsWritten(title);
    if (title.find_first_not_of(u' ', written.size()) == std::u16string::npos) return std::nullopt;
    return written;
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

// Reads the source files found and writes the judgement file.
Result<ConversionSummary> ReadAndWrite(const CheckedPaths& paths, std::size_t read_chunk_bytes) {
    const SourceFiles& files = paths.source_files();
    const fs::path& destination = paths.destination();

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
    summary.title_written = TitleCut(title.value());
    return summary;
}

}  // namespace

Result<ConversionSummary> RunConversion(const fs::path& source_folder, const fs::path& destination,
                                        std::size_t read_chunk_bytes) {
    const Result<CheckedSourceFolder> source = CheckSource(source_folder);
    if (!source.ok()) return source.failure();
    if (MaybeFailure failure = CheckPathNames(destination)) return *failure;
    const Result<CheckedPaths> paths = CheckPaths(source.value(), destination);
    if (!paths.ok()) return paths.failure();
    return ReadAndWrite(paths.value(), read_chunk_bytes);
}

Result<ConversionSummary> RunCheckedConversion(const CheckedPaths& paths,
                                               std::size_t read_chunk_bytes) {
    if (MaybeFailure failure = CheckPathNames(paths.destination())) return *failure;
    return ReadAndWrite(paths, read_chunk_bytes);
}

}  // namespace kj
