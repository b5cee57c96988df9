/*
 * Checks the bytes of a judgement file and turns its fields into text, stopping at the first
 * fault. FileReader tests the size of the whole input, then reads the title, the layer section and
 * the point section, each stage relying on what the one before has proved. RecordReader turns
 * record and column numbers into byte positions and checks single fields; the free functions build
 * errors and read the header form that both sections share. ReadLayers works out where the second
 * header stands and keeps it in point_header_, so it must run before ReadPoints.
 */
#include "output/judgement_file_reader.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "output/judgement_layout.h"
#include "output/number_field.h"
#include "platform/cp932.h"
#include "text/trim.h"

namespace kj {
namespace {

constexpr std::int64_t kRecord = kRecordBytes;

JudgementFileError MakeError(JudgementFileProblem problem, std::int64_t offset,
                             std::int64_t record) {
    JudgementFileError error;
    error.problem = problem;
    error.offset = offset;
    error.record = record;
    return error;
}

// A view of the input as numbered records. It holds no copy, so the bytes must outlive it.
class RecordReader {
  public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    std::int64_t records() const { return static_cast<std::int64_t>(bytes_.size()) / kRecord; }

    // The given columns of record r (1-based).
    std::string_view Field(std::int64_t r, Columns columns) const {
        // The depth field of record 3 starts at 2 * 80 + 11 - 1 = 170 and is ten bytes long. The
        // caller must keep r within records(), since substr throws past the end of the bytes.
        return bytes_.substr(static_cast<size_t>((r - 1) * kRecord + columns.first - 1),
                             static_cast<size_t>(columns.width()));
    }
    // A number field's text, checked first: a field a spreadsheet or a
    // terminal would take for something else ("=1+2") is a fault, not a value.
    std::optional<JudgementFileError> NumberText(std::int64_t r, Columns columns,
                                                 std::u16string& text) const {
        const std::string_view field = Field(r, columns);
        if (const std::optional<std::size_t> fault = NumberFieldFault(field)) {
            // The fault counts from 0 within the field, the column from 1 within the record: fault
            // 3 in columns 11-20 is column 14.
            const int column = columns.first + static_cast<int>(*fault);
            auto error = MakeError(JudgementFileProblem::NotANumber, Offset(r, column), r);
            error.found = static_cast<unsigned char>(field[*fault]);
            return error;
        }
        text = Trim(DecodeCp932(field));
        return std::nullopt;
    }
    bool HasTag(std::int64_t r, std::string_view tag) const { return Field(r, kTagColumns) == tag; }
    int Count(std::int64_t r) const {
        const std::string_view count = Field(r, kCountColumns);
        // Through unsigned char a byte from 0x80 up cannot turn negative, so the result lies in 0
        // to 65535 and ReadHeader needs to test only the upper limit. Bytes 0x01 0x2C give 300.
        return static_cast<unsigned char>(count[0]) * 256 + static_cast<unsigned char>(count[1]);
    }

    // The first non-space byte in the given columns of record r, if any.
    std::optional<JudgementFileError> CheckBlank(std::int64_t r,
                                                 std::initializer_list<Columns> blanks) const {
        for (const Columns& columns : blanks) {
            for (int c = columns.first; c <= columns.last; ++c) {
                const unsigned char byte = static_cast<unsigned char>(Field(r, {c, c})[0]);
                if (byte == ' ') continue;
                auto error = MakeError(JudgementFileProblem::NonBlankColumn, Offset(r, c), r);
                error.found = byte;
                return error;
            }
        }
        return std::nullopt;
    }

    static std::int64_t Offset(std::int64_t r, int column) {
        return (r - 1) * kRecord + column - 1;
    }

  private:
    std::string_view bytes_;
};

JudgementFileError At(JudgementFileProblem problem, std::int64_t record, int column,
                      std::string tag = {}) {
    JudgementFileError error = MakeError(problem, RecordReader::Offset(record, column), record);
    error.tag = std::move(tag);
    return error;
}

// Reads one section header at record r; on success `count` is its count.
std::optional<JudgementFileError> ReadHeader(const RecordReader& in, std::int64_t r,
                                             std::string_view tag, int& count) {
    // The tag is tested first, so a record of another kind is reported as a missing tag and not as
    // a stray byte in its blank columns.
    if (!in.HasTag(r, tag)) return At(JudgementFileProblem::MissingTag, r, 1, std::string(tag));
    if (auto error = in.CheckBlank(r, {kHeaderGap, kHeaderTail})) return error;
    count = in.Count(r);
    if (count > kMaxSectionRecords) {
        auto error =
            At(JudgementFileProblem::CountAboveLimit, r, kCountColumns.first, std::string(tag));
        error.expected = count;
        return error;
    }
    return std::nullopt;
}

JudgementFileError Mismatch(std::int64_t header, std::string_view tag, int count,
                            std::int64_t found) {
    auto error =
        At(JudgementFileProblem::CountMismatch, header, kCountColumns.first, std::string(tag));
    error.expected = count;
    error.found = found;
    return error;
}

class FileReader {
  public:
    explicit FileReader(std::string_view bytes) : in_(bytes), size_(bytes.size()) {}

    JudgementFileReading Read() {
        // Tested before the whole-record rule: 8,241 bytes break both, and are reported as too
        // long, at offset 8240 in record 104.
        if (size_ > static_cast<std::int64_t>(kLongestJudgementFile)) {
            const std::int64_t longest = kLongestJudgementFile;
            auto error =
                MakeError(JudgementFileProblem::LongerThanAny, longest, longest / kRecord + 1);
            error.found = size_;
            return error;
        }
        if (size_ % kRecord != 0) {
            const std::int64_t whole = size_ / kRecord;
            auto error =
                MakeError(JudgementFileProblem::LengthNotWholeRecords, whole * kRecord, whole + 1);
            error.found = size_;
            return error;
        }
        // With three records present, the title and the first header can be read at records 1 and
        // 2 without further range tests.
        if (in_.records() < 3) {
            auto error = MakeError(JudgementFileProblem::TooFewRecords, size_, in_.records() + 1);
            error.found = in_.records();
            return error;
        }
        if (auto error = ReadTitle()) return *error;
        if (auto error = ReadLayers()) return *error;
        if (auto error = ReadPoints()) return *error;
        return contents_;
    }

  private:
    std::optional<JudgementFileError> ReadTitle() {
        if (!in_.HasTag(1, kTitleTag)) {
            return At(JudgementFileProblem::MissingTag, 1, 1, std::string(kTitleTag));
        }
        if (auto error = in_.CheckBlank(1, {kTitleGap, kTitleTail})) return error;
        // A title cut inside a double-byte character decodes to U+FFFD there.
        std::u16string title = DecodeCp932(in_.Field(1, kTitleField));
        // For a title of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
        // erase empties the text.
        title.erase(title.find_last_not_of(u' ') + 1);
        contents_.title = std::move(title);
        return std::nullopt;
    }

    std::optional<JudgementFileError> ReadLayers() {
        int count = 0;
        if (auto error = ReadHeader(in_, 2, kLayerTag, count)) return error;
        for (int k = 1; k <= count; ++k) {
            // Records 1 and 2 are the title and this header, so layer k is record 2 + k. The range
            // test comes before the tag test because fields must not be read past the last record.
            // A count of 5 with POINT at record 6 stops at k = 4 with 3 found.
            const std::int64_t r = 2 + k;
            // The POINT header where a layer record should be: the count is too high.
            if (r > in_.records() || in_.HasTag(r, kPointTag))
                return Mismatch(2, kLayerTag, count, k - 1);
            if (auto error = in_.CheckBlank(r, {kRecordLead, kLayerTail})) return error;
            std::u16string depth;
            if (auto error = in_.NumberText(r, kDepthField, depth)) return error;
            contents_.layer_depths.push_back(std::move(depth));
        }
        point_header_ = 3 + count;
        if (point_header_ > in_.records()) {
            return At(JudgementFileProblem::MissingTag, point_header_, 1, std::string(kPointTag));
        }
        if (!in_.HasTag(point_header_, kPointTag)) {
            // The POINT header further on: the count is too low.
            for (std::int64_t r = point_header_ + 1; r <= in_.records(); ++r) {
                // Layers start at record 3, so a header at record r has r - 3 records before it in
                // the section: a count of 1 with POINT at record 6 gives 3 found.
                if (in_.HasTag(r, kPointTag)) return Mismatch(2, kLayerTag, count, r - 3);
            }
        }
        // If the tag was found nowhere, no error is given here; ReadHeader, called from
        // ReadPoints, then reports it missing at point_header_.
        return std::nullopt;
    }

    std::optional<JudgementFileError> ReadPoints() {
        int count = 0;
        if (auto error = ReadHeader(in_, point_header_, kPointTag, count)) return error;
        const std::int64_t available = in_.records() - point_header_;
        if (available < count) return Mismatch(point_header_, kPointTag, count, available);
        for (int k = 1; k <= count; ++k) {
            const std::int64_t r = point_header_ + k;
            if (auto error = in_.CheckBlank(r, {kRecordLead})) return error;
            JudgementPointRow row;
            if (auto error = in_.NumberText(r, kDepthField, row.depth)) return error;
            for (int c = 0; c < kPointValues; ++c) {
                std::u16string& value = row.values[static_cast<size_t>(c)];
                if (auto error = in_.NumberText(r, PointValueField(c), value)) return error;
            }
            contents_.points.push_back(std::move(row));
        }
        // Left until the counted records are read, so a fault inside them is reported first. With
        // 10 records, the header at 5 and a count of 3, available is 5 and record 9 is the first
        // of 2 extra.
        if (available > count) {
            auto error = At(JudgementFileProblem::TrailingRecords, point_header_ + count + 1, 1);
            error.found = available - count;
            return error;
        }
        return std::nullopt;
    }

    RecordReader in_;
    std::int64_t size_;
    std::int64_t point_header_ = 0;
    JudgementFileContents contents_;
};

}  // namespace

JudgementFileReading ReadJudgementFile(std::string_view bytes) {
    return FileReader(bytes).Read();
}

}  // namespace kj
