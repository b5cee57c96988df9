#pragma once

// The layout of the judgement file, one for the writer and for the reader
// that checks a file: records of 80 bytes, columns counted from 1 within a
// record, as the format describes them.

#include <string_view>

namespace kj {

inline constexpr int kRecordBytes = 80;
inline constexpr int kMaxSectionRecords = 50;  // records after a LAYER or POINT header

// Columns `first` to `last` of a record, both included.
struct Columns {
    int first;
    int last;
    constexpr int width() const { return last - first + 1; }
};

// Every record starts with its tag, or with spaces.
inline constexpr Columns kTagColumns{1, 5};
inline constexpr std::string_view kTitleTag = "TITLE";
inline constexpr std::string_view kLayerTag = "LAYER";
inline constexpr std::string_view kPointTag = "POINT";

// The TITLE record: tag, spaces, the title's first 40 bytes, spaces.
inline constexpr Columns kTitleGap{6, 10};
inline constexpr Columns kTitleField{11, 50};
inline constexpr Columns kTitleTail{51, 80};

// A section header: tag, spaces, the section's record count as two bytes
// (high byte first), spaces.
inline constexpr Columns kHeaderGap{6, 13};
inline constexpr Columns kCountColumns{14, 15};
inline constexpr Columns kHeaderTail{16, 80};

// A layer record: spaces, the depth, spaces. A point record: spaces, the
// depth, the six value fields.
inline constexpr Columns kRecordLead{1, 10};
inline constexpr Columns kDepthField{11, 20};
inline constexpr Columns kLayerTail{21, 80};
inline constexpr int kPointValues = 6;
constexpr Columns PointValueField(int column) {
    return {21 + 10 * column, 30 + 10 * column};
}

// Number fields: integer places, ".", fraction places; 10 bytes each.
struct NumberFormat {
    int int_places;
    int frac_places;
};
inline constexpr NumberFormat kDepthFormat{7, 2};
constexpr NumberFormat PointValueFormat(int column) {
    return column == kPointValues - 1 ? NumberFormat{6, 3} : NumberFormat{7, 2};
}

// Each kind of record fills its 80 bytes exactly, without gaps.
static_assert(kTagColumns.last + 1 == kTitleGap.first && kTitleGap.last + 1 == kTitleField.first &&
              kTitleField.last + 1 == kTitleTail.first && kTitleTail.last == kRecordBytes);
static_assert(kTagColumns.last + 1 == kHeaderGap.first &&
              kHeaderGap.last + 1 == kCountColumns.first &&
              kCountColumns.last + 1 == kHeaderTail.first && kHeaderTail.last == kRecordBytes);
static_assert(kRecordLead.last + 1 == kDepthField.first &&
              kDepthField.last + 1 == kLayerTail.first && kLayerTail.last == kRecordBytes);
static_assert(kDepthField.last + 1 == PointValueField(0).first &&
              PointValueField(kPointValues - 1).last == kRecordBytes);
static_assert(kDepthFormat.int_places + 1 + kDepthFormat.frac_places == kDepthField.width());

}  // namespace kj
