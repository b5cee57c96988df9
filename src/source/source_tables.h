#pragma once

// The four source files, their records, and what the readers keep of them:
// only what can reach the judgement file, whose sections hold 50 records,
// and what the depth merge compares.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "failures/source_place.h"
#include "text/number_reading.h"

namespace kj {

inline constexpr char kTitleFile[] = "titl01.txt";
inline constexpr char kLayerFile[] = "X1.txt";
inline constexpr char kX5File[] = "X5.txt";
inline constexpr char kX100File[] = "X100.txt";

inline constexpr int kMaxRecords = 32767;  // more is a failure of the run
inline constexpr int kRowsKept = 50;       // rows of a table that can be written
inline constexpr int kMaxTitleItems = 50;  // more is a failure of the run

// Items per record, and the items kept (1-based).
inline constexpr int kLayerItems = 4;
inline constexpr int kLayerDepthItem = 2;
inline constexpr int kX5Items = 11;
inline constexpr int kX5DepthItem = 2;
inline constexpr int kX5ValueItem = 3;
inline constexpr int kX100Items = 44;
inline constexpr int kX100DepthItem = 3;
inline constexpr std::array<int, 5> kX100ValueItems = {15, 18, 19, 22, 35};

// Bytes of the title kept: its field holds 40 bytes, which 41 characters of at
// most two bytes each decide, with room to spare.
inline constexpr std::size_t kTitleBytesKept = 128;

// X1.txt: the number of records, and the depths of the first 50.
struct LayerTable {
    int count = 0;
    std::vector<SourceText> depths;  // record r at index r - 1
};

// X5.txt: the number of records, the depths and values of the first 50, and
// the numeric value of every depth that the merge may compare, up to the
// first beyond the range of a double.
struct X5Row {
    SourceText depth;
    SourceText value;
};

struct X5Table {
    int count = 0;
    std::vector<X5Row> rows;           // record r at index r - 1
    std::vector<double> depth_values;  // record r at index r - 1, up to the first beyond a double
    SourceText depth_beyond_double;    // that depth; no record when there is none
};

// One record of X100.txt as it is read: its depth's number (when asked for),
// and the depth's text for the first 50 records and for a depth beyond a
// double; the five values of the point table for the first 50 records.
struct X100Row {
    int record = 0;
    NumberReading depth_number;
    SourceText depth;
    std::array<SourceText, 5> values;
};

}  // namespace kj
