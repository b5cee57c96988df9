#include "output/judgement_file.h"

#include "output/judgement_records.h"
#include "output/record_buffer.h"
#include "platform/file_writing.h"

namespace kj {

MaybeFailure WriteJudgementFile(const std::filesystem::path& destination,
                                const std::u16string& title, int layer_count,
                                const std::vector<SourceText>& layer_depths, int point_count,
                                const std::vector<PointRow>& points) {
    // The whole file is made in memory first (8,240 bytes at most), so a
    // value that cannot be written stops the run before the disk is touched.
    RecordBuffer file;
    WriteTitleRecord(file, title);
    if (auto failure = WriteLayerSection(file, layer_count, layer_depths)) return failure;
    if (auto failure = WritePointSection(file, point_count, points)) return failure;
    if (std::error_code error = WriteFileAtomically(destination, file.bytes())) {
        Failure failure{FailureKind::DestinationUnwritable, destination};
        failure.error = error;
        return failure;
    }
    return std::nullopt;
}

}  // namespace kj
