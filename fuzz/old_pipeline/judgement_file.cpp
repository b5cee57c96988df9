// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/judgement_file.h"

#include "old_pipeline/judgement_records.h"
#include "old_pipeline/record_buffer.h"
#include "platform/file_writing.h"

namespace kj::old {

MaybeFailure WriteJudgementFile(const std::filesystem::path& destination,
                                const std::u16string& title, int layer_count,
                                const std::vector<std::u16string>& layer_depths, int point_count,
                                const PointTextTable& point_depths,
                                const PointValueTable& point_values) {
    // The whole file is made in memory first (8,240 bytes at most), so a
    // value that cannot be written stops the run before the disk is touched.
    RecordBuffer file;
    WriteTitleRecord(file, title);
    if (auto failure = WriteLayerSection(file, layer_count, layer_depths)) return failure;
    if (auto failure = WritePointSection(file, point_count, point_depths, point_values)) {
        return failure;
    }
    if (std::error_code error = WriteFileAtomically(destination, file.bytes())) {
        Failure failure{FailureKind::DestinationUnwritable, destination};
        failure.error = error;
        return failure;
    }
    return std::nullopt;
}

}  // namespace kj::old
