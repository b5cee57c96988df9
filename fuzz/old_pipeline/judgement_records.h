#pragma once

// The records of the judgement file: the TITLE record and the LAYER and
// POINT sections, each written at the buffer's position, which moves on past
// them. All text is code page 932; every record is exactly 80 bytes.

#include <array>
#include <string>
#include <vector>

#include "failures/failure.h"
#include "old_pipeline/judgement_file.h"
#include "old_pipeline/record_buffer.h"

namespace kj::old {

inline constexpr int kFieldBytes = 10;
inline constexpr int kTitleFieldBytes = 40;

// A section's record count as two bytes, high byte first (16-bit big-endian).
std::array<unsigned char, 2> CountToBytes(int count);

// The TITLE record: "TITLE", five spaces, the title in 40 bytes (the first 40
// bytes of its code page 932 form, spaces after a shorter one; a double-byte
// character that would not fit whole is left out and its place is a space),
// thirty spaces.
void WriteTitleRecord(RecordBuffer& file, const std::u16string& title);

// The LAYER header with min(count, 50) and that many layer records, each
// depth a 7.2 field in columns 11-20. `layer_depths` is 1-based; a row the
// table does not hold is a blank field.
MaybeFailure WriteLayerSection(RecordBuffer& file, int layer_count,
                               const std::vector<std::u16string>& layer_depths);

// The POINT header with min(count, 50) and that many point records: the depth
// and value columns 0 to 4 as 7.2 fields, value column 5 as a 6.3 field.
// Both tables are 1-based; a row they do not hold is made of blank fields.
MaybeFailure WritePointSection(RecordBuffer& file, int point_count,
                               const PointTextTable& point_depths,
                               const PointValueTable& point_values);

}  // namespace kj::old
