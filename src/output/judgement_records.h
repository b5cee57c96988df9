#pragma once

// The records of the judgement file: the TITLE record and the LAYER and
// POINT sections, each written at the buffer's position, which moves on past
// them. All text is code page 932; every record is exactly 80 bytes.

#include <array>
#include <string>
#include <vector>

#include "failures/failure.h"
#include "output/judgement_file.h"
#include "output/record_buffer.h"

namespace kj {

// A section's record count as two bytes, high byte first (16-bit big-endian).
std::array<unsigned char, 2> CountToBytes(int count);

// The TITLE record: "TITLE", five spaces, the title in 40 bytes (the first 40
// bytes of its code page 932 form, spaces after a shorter one; a double-byte
// character that would not fit whole is left out and its place is a space),
// thirty spaces.
void WriteTitleRecord(RecordBuffer& file, const std::u16string& title);

// The LAYER header with min(count, 50) and that many layer records, each
// depth a 7.2 field in columns 11-20; depth k is at index k - 1, and a
// depth the table does not hold is a blank field.
[[nodiscard]] MaybeFailure WriteLayerSection(RecordBuffer& file, int layer_count,
                                             const std::vector<SourceText>& layer_depths);

// The POINT header with min(count, 50) and that many point records: the depth
// and value columns 0 to 4 as 7.2 fields, value column 5 as a 6.3 field.
// Row k is at index k - 1; a row the table does not hold is made of blank
// fields.
[[nodiscard]] MaybeFailure WritePointSection(RecordBuffer& file, int point_count,
                                             const std::vector<PointRow>& points);

}  // namespace kj
