// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/run_conversion.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "old_pipeline/judgement_file.h"
#include "old_pipeline/merge_by_depth.h"
#include "old_pipeline/source_readers.h"
#include "old_pipeline/source_tables.h"

namespace kj::old {
namespace {

namespace fs = std::filesystem;

MaybeFailure CheckSourceFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return std::nullopt;
    return Failure{FailureKind::SourceFolderMissing, folder};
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
MaybeFailure CheckDestinationIsNoSource(const fs::path& folder, const fs::path& destination) {
    for (const char* name : {kTitleFile, kLayerFile, kX5File, kX100File}) {
        const std::optional<fs::path> source = FindSourceFile(folder, name);
        if (source && SameFile(*source, destination)) {
            return Failure{FailureKind::DestinationIsSource, destination};
        }
    }
    return std::nullopt;
}

// The record count of a file of `folder`, 0 when it is not present.
Result<int> CountSourceRecords(const fs::path& folder, const char* name, int items_per_record) {
    const std::optional<fs::path> file = FindSourceFile(folder, name);
    if (!file) return 0;
    return CountRecords(*file, items_per_record);
}

struct PointTable {
    int count = 0;
    PointTextTable depths;
    PointValueTable values;
};

Result<PointTable> ReadAndMergePoints(const fs::path& folder) {
    const Result<int> x5_count = CountSourceRecords(folder, kX5File, kX5Items);
    if (!x5_count.ok()) return x5_count.failure();
    TextTable x5_depths(x5_count.value() + 1);
    TextTable x5_values(x5_count.value() + 1);
    if (MaybeFailure failure = ReadX5Table(folder, x5_depths, x5_values)) return *failure;

    const Result<int> x100_count = CountSourceRecords(folder, kX100File, kX100Items);
    if (!x100_count.ok()) return x100_count.failure();
    const int rows = x5_count.value() + x100_count.value();
    if (rows > kMaxRecords) return Failure{FailureKind::TooManyPoints, {}, rows, {}, {}};
    TextTable x100_depths(x100_count.value() + 1);
    std::vector<X100Row> x100_values(x100_count.value() + 1);
    if (MaybeFailure failure = ReadX100Table(folder, x100_depths, x100_values)) return *failure;

    PointTable merged{0, PointTextTable(rows + 1), PointValueTable(rows + 1)};
    const Result<int> count =
        MergeByDepth(x5_count.value(), x100_count.value(), x5_depths, x5_values, x100_depths,
                     x100_values, merged.depths, merged.values);
    if (!count.ok()) return count.failure();
    merged.count = count.value();
    return merged;
}

}  // namespace

Result<ConversionSummary> RunConversion(const fs::path& source_folder,
                                        const fs::path& destination) {
    if (MaybeFailure failure = CheckSourceFolder(source_folder)) return *failure;
    if (MaybeFailure failure = CheckDestinationIsNoSource(source_folder, destination)) {
        return *failure;
    }

    TextTable title_lines(kTitleEntries);
    if (MaybeFailure failure = ReadTitleFiles(source_folder, title_lines)) return *failure;

    const Result<int> layer_count = CountSourceRecords(source_folder, kLayerFile, kLayerItems);
    if (!layer_count.ok()) return layer_count.failure();
    TextTable layer_depths(layer_count.value() + 1);
    if (MaybeFailure failure = ReadLayerDepths(source_folder, layer_depths)) return *failure;

    const Result<PointTable> points = ReadAndMergePoints(source_folder);
    if (!points.ok()) return points.failure();

    // The writer takes the layer count as counted; it cuts both sections to 50.
    if (MaybeFailure failure = WriteJudgementFile(destination, title_lines[1], layer_count.value(),
                                                  layer_depths, points.value().count,
                                                  points.value().depths, points.value().values)) {
        return *failure;
    }
    return ConversionSummary{std::min(layer_count.value(), kMaxSectionRecords),
                             std::min(points.value().count, kMaxSectionRecords)};
}

}  // namespace kj::old
