#include "output/existing_destination.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "output/judgement_file_reader.h"
#include "output/judgement_layout.h"
#include "platform/file_reading.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// The records of a file, by 0-based number.
class Records {
  public:
    explicit Records(std::string_view bytes) : bytes_(bytes) {}

    int count() const { return static_cast<int>(bytes_.size() / kRecordBytes); }

    bool HasTag(int record, std::string_view tag) const {
        return Field(record, kTagColumns) == tag;
    }

    // Layer and point records carry no tag: their lead is blank.
    bool HasNoTag(int record) const {
        return Field(record, kTagColumns).find_first_not_of(' ') == std::string_view::npos;
    }

    int HeaderCount(int record) const {
        const std::string_view count = Field(record, kCountColumns);
        return static_cast<unsigned char>(count[0]) * 256 + static_cast<unsigned char>(count[1]);
    }

  private:
    std::string_view Field(int record, Columns columns) const {
        return bytes_.substr(static_cast<std::size_t>(record * kRecordBytes + columns.first - 1),
                             static_cast<std::size_t>(columns.width()));
    }

    std::string_view bytes_;
};

// The loose shape of a judgement file: whole records, the three tags where
// they belong (and none elsewhere) and counts that agree with the length. The values are not
// looked at: files of other writers, with negative or odd numbers, pass.
bool HasJudgementShape(std::string_view bytes) {
    if (bytes.size() % kRecordBytes != 0) return false;
    const Records records(bytes);
    if (records.count() < 3 || !records.HasTag(0, kTitleTag) || !records.HasTag(1, kLayerTag)) {
        return false;
    }
    const int layers = records.HeaderCount(1);
    const int point_header = 2 + layers;
    if (layers > kMaxSectionRecords || point_header >= records.count() ||
        !records.HasTag(point_header, kPointTag)) {
        return false;
    }
    const int points = records.HeaderCount(point_header);
    if (points > kMaxSectionRecords || point_header + 1 + points != records.count()) return false;
    for (int record = 2; record < records.count(); ++record) {
        if (record != point_header && !records.HasNoTag(record)) return false;
    }
    return true;
}

}  // namespace

ExaminedDestination ExamineDestination(const fs::path& destination) {
    std::error_code error;
    // Links are followed: what matters is the file that would be replaced.
    const fs::file_status status = fs::status(destination, error);
    if (status.type() == fs::file_type::not_found) return ExistingDestination::Absent;
    if (!fs::is_regular_file(status)) return ExistingDestination::NotRegularFile;
    // One byte beyond the largest judgement file rules the file out; the
    // length and the bytes come from the one reading, never from a size
    // looked at before another program replaced the file.
    std::string bytes;
    if (const std::error_code unread =
            ReadFileStart(destination, kLongestJudgementFile + 1, bytes)) {
        if (unread == std::errc::no_such_file_or_directory) return ExistingDestination::Absent;
        return {ExistingDestination::Unreadable, unread};
    }
    if (bytes.empty()) return ExistingDestination::EmptyFile;
    return HasJudgementShape(bytes) ? ExistingDestination::JudgementFile
                                    : ExistingDestination::OtherFile;
}

MaybeFailure DestinationRefusal(const ExaminedDestination& found,
                                const std::filesystem::path& destination) {
    if (found == ExistingDestination::OtherFile) {
        return Failure{FailureKind::DestinationIsOtherFile, destination};
    }
    if (found == ExistingDestination::Unreadable) {
        Failure failure{FailureKind::DestinationUnreadable, destination};
        failure.error = found.error;
        return failure;
    }
    return std::nullopt;
}

}  // namespace kj
