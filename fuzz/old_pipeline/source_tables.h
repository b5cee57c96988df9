#pragma once

// The tables read from a source folder. Entry 0 is never used: record r of a
// file goes to entry r; an entry no record filled is an empty text.

#include <array>
#include <string>
#include <vector>

namespace kj::old {

using TextTable = std::vector<std::u16string>;
// Items 15, 18, 19, 22 and 35 of one X100.txt record, in that order.
using X100Row = std::array<std::u16string, 5>;

inline constexpr int kTitleEntries = 51;         // TitleLines: entries 0 to 50
inline constexpr int kMaxLayerRecordsRead = 50;  // ReadLayerDepths stops there
inline constexpr int kMaxRecords = 32767;        // more is a failure of the run

inline constexpr int kLayerItems = 4;  // X1.txt
inline constexpr int kX5Items = 11;    // X5.txt
inline constexpr int kX100Items = 44;  // X100.txt

inline constexpr char kTitleFile[] = "titl01.txt";
inline constexpr char kLayerFile[] = "X1.txt";
inline constexpr char kX5File[] = "X5.txt";
inline constexpr char kX100File[] = "X100.txt";

}  // namespace kj::old
