/*
 * Turns a source folder into a judgement file and a summary of what was written and what looked
 * wrong. One entry point looks up and checks the paths itself, the other takes paths already
 * checked; both meet in ReadAndWrite. There the title, the layers and the two point tables are
 * read in turn, and the summary is filled before anything is written. The first failure ends the
 * run and is returned, so the writer starts only after all reading has succeeded.
 */
#include "conversion/run_conversion.h"

#include <algorithm>
#include <memory>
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
    // The search starts where the written title ends: "ABC  " written as "ABC" leaves only blanks
    // and gives nullopt, while "ABC D" written as "ABC" gives "ABC". Only the ASCII space counts
    // as blank, so a lost full-width space is reported.
    if (title.find_first_not_of(u' ', written.size()) == std::u16string::npos) return std::nullopt;
    return written;
}

// The merged points, and what the depth checks found in X5.txt and X100.txt.
Result<MergedPoints> ReadAndMergePoints(const SourceFiles& files, std::size_t chunk_bytes,
                                        DepthWarnings& warnings) {
    const Result<DepthTable> x5 = ReadX5Table({files.x5, chunk_bytes});
    if (!x5.ok()) return x5.failure();
    const Result<DepthTable> x100 = ReadX100Table({files.x100, chunk_bytes});
    if (!x100.ok()) return x100.failure();
    // Appended only once both tables are read, X5 first, so a failed read leaves the caller's
    // warnings untouched.
    warnings.Append(x5.value().warnings);
    warnings.Append(x100.value().warnings);
    // The limit applies before merging, so a depth in both tables counts twice: 30 rows in each at
    // the same depths are 60 here, though they merge into 30.
    const int rows = x5.value().count + x100.value().count;
    if (rows > kMaxRecords) return Failure{FailureKind::TooManyPoints, {}, rows};
    return MergeByDepth(x5.value(), x100.value());
}

// Reads the source files found, checks what they hold and writes the
// judgement file, unless the checks found wrong values and the run is strict.
Result<ConversionSummary> ReadAndWrite(const CheckedPaths& paths,
                                       const ConversionOptions& options) {
    const SourceFiles& files = paths.source_files();
    const fs::path& destination = paths.destination();
    const std::size_t chunk_bytes = options.read_chunk_bytes;

    // The reading order decides which failure is reported when several files are bad: title,
    // layers, X5, then X100.
    const Result<std::u16string> title = ReadTitle({files.title, chunk_bytes});
    if (!title.ok()) return title.failure();
    const Result<LayerTable> layers = ReadLayerDepths({files.layers, chunk_bytes});
    if (!layers.ok()) return layers.failure();
    DepthWarnings point_warnings;
    const Result<MergedPoints> points = ReadAndMergePoints(files, chunk_bytes, point_warnings);
    if (!points.ok()) return points.failure();

    // Written counts come first, then the counts found: 60 layers give 50 and 60.
    ConversionSummary summary{std::min(layers.value().count, kMaxSectionRecords),
                              std::min(points.value().count, kMaxSectionRecords),
                              layers.value().count, points.value().count};
    summary.missing_files = MissingFiles(files);
    summary.lost_digits = FindLostDigits(layers.value().count, layers.value().depths,
                                         points.value().count, points.value().rows);
    summary.title_written = TitleCut(title.value());
    summary.depth_warnings = layers.value().warnings;
    summary.depth_warnings.Append(point_warnings);
    // Tested before the writer is called, so a refused run leaves the destination as it was. The
    // failure carries the whole summary, from which a caller can list the wrong values.
    if (options.strict && FoundWrongValues(summary)) {
        Failure refused{FailureKind::RefusedByChecks, destination};
        refused.refused = std::make_shared<const ConversionSummary>(std::move(summary));
        return refused;
    }

    // The writer takes the layer count as counted; it cuts both sections to 50.
    if (MaybeFailure failure =
            WriteJudgementFile(destination, title.value(), layers.value().count,
                               layers.value().depths, points.value().count, points.value().rows)) {
        return *failure;
    }
    return summary;
}

}  // namespace

Result<ConversionSummary> RunConversion(const fs::path& source_folder, const fs::path& destination,
                                        const ConversionOptions& options) {
    const Result<CheckedSourceFolder> source = CheckSource(source_folder);
    if (!source.ok()) return source.failure();
    if (MaybeFailure failure = CheckPathNames(destination)) return *failure;
    const Result<CheckedPaths> paths = CheckPaths(source.value(), destination);
    if (!paths.ok()) return paths.failure();
    return ReadAndWrite(paths.value(), options);
}

Result<ConversionSummary> RunCheckedConversion(const CheckedPaths& paths,
                                               const ConversionOptions& options) {
    // CheckPaths compares the destination with the source files but does not look at its names, so
    // they are checked here.
    if (MaybeFailure failure = CheckPathNames(paths.destination())) return *failure;
    return ReadAndWrite(paths, options);
}

}  // namespace kj
