#include "output/existing_destination.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "output/judgement_layout.h"
#include "platform/file_reading.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// The largest judgement file: the three fixed records and two full sections.
constexpr std::uintmax_t kLargestFile =
    static_cast<std::uintmax_t>(kRecordBytes) * (3 + 2 * kMaxSectionRecords);

// Reads at most `size` bytes of the file; fewer when it shrank meanwhile.
std::error_code ReadFront(const fs::path& file, std::size_t size, std::string& bytes) {
    FileReader reader;
    if (std::error_code error = reader.Open(file)) return error;
    bytes.assign(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        std::size_t got = 0;
        if (std::error_code error = reader.Read(std::span(bytes).subspan(filled), got)) {
            return error;
        }
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return {};
}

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

ExistingDestination ExamineDestination(const fs::path& destination) {
    std::error_code error;
    // Links are followed: what matters is the file that would be replaced.
    const fs::file_status status = fs::status(destination, error);
    if (status.type() == fs::file_type::not_found) return ExistingDestination::Absent;
    if (!fs::is_regular_file(status)) return ExistingDestination::NotRegularFile;
    const std::uintmax_t size = fs::file_size(destination, error);
    if (error) return ExistingDestination::OtherFile;
    if (size == 0) return ExistingDestination::EmptyFile;
    // The length alone rules most files out, without opening them.
    if (size > kLargestFile || size % kRecordBytes != 0) return ExistingDestination::OtherFile;
    std::string bytes;
    if (ReadFront(destination, static_cast<std::size_t>(size), bytes)) {
        return ExistingDestination::OtherFile;
    }
    if (bytes.empty()) return ExistingDestination::EmptyFile;
    return HasJudgementShape(bytes) ? ExistingDestination::JudgementFile
                                    : ExistingDestination::OtherFile;
}

}  // namespace kj
