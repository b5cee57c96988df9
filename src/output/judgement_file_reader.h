#pragma once

// Reading a judgement file back: checks its structure record by record and
// gives its fields as text, or says exactly what is wrong and where. Any
// bytes at all may be given; nothing is assumed about them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output/judgement_layout.h"

namespace kj {

struct JudgementPointRow {
    std::u16string depth;                             // columns 11-20
    std::array<std::u16string, kPointValues> values;  // value columns 0 to 5: columns 21-80
};

// Field texts are decoded from code page 932 with the spaces around them
// removed; a blank field is an empty text.
struct JudgementFileContents {
    std::u16string title;                      // columns 11-50 of the TITLE record
    std::vector<std::u16string> layer_depths;  // columns 11-20 of each layer record
    std::vector<JudgementPointRow> points;
};

// The longest judgement file: three records and 50 in each section.
inline constexpr std::size_t kLongestJudgementFile = 80 * (3 + 50 + 50);

enum class JudgementFileProblem {
    LongerThanAny,          // more than kLongestJudgementFile bytes; found: the bytes seen
    LengthNotWholeRecords,  // the length is not a multiple of 80; found: the length
    TooFewRecords,          // fewer than the TITLE, LAYER and POINT records; found: records
    MissingTag,             // the record does not begin with `tag`
    CountAboveLimit,        // the `tag` header counts more than 50 records; expected: that count
    CountMismatch,          // the `tag` header counts `expected` records, `found` follow
    TrailingRecords,        // `found` records follow the last point record
    NonBlankColumn,         // a byte that must be a space is not; found: its value
    NotANumber,             // a number field holds a byte no writer puts there; found: its value
};

struct JudgementFileError {
    JudgementFileProblem problem{};
    std::int64_t offset = 0;    // 0-based byte offset of the first byte at fault
    std::int64_t record = 0;    // 1-based record number of that byte
    std::string tag;            // the section concerned: "TITLE", "LAYER" or "POINT"
    std::int64_t expected = 0;  // see the problem
    std::int64_t found = 0;     // see the problem
};

using JudgementFileReading = std::variant<JudgementFileContents, JudgementFileError>;

// Checks, in file order: at most kLongestJudgementFile bytes (so a caller
// may read no more than one byte beyond), whole 80-byte records, at least three of them,
// "TITLE" in record 1, "LAYER" in record 2, a LAYER count of at most 50
// followed by that many layer records and then "POINT", a POINT count of at
// most 50 followed by exactly that many point records and nothing more, and
// spaces in every column the layout leaves blank. The first fault found is
// the answer.
JudgementFileReading ReadJudgementFile(std::string_view bytes);

}  // namespace kj
