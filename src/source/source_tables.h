#pragma once

// The four source files, their records, and what the readers keep of them:
// what can reach the judgement file, whose sections hold 50 records, and
// what the depth merge compares.

#include <array>
#include <cstddef>
#include <vector>

#include "checks/depth_warnings.h"
#include "failures/source_place.h"
#include "output/judgement_file.h"
#include "source/record_reader.h"

namespace kj {

inline constexpr char kTitleFile[] = "titl01.txt";
inline constexpr char kLayerFile[] = "X1.txt";
inline constexpr char kX5File[] = "X5.txt";
inline constexpr char kX100File[] = "X100.txt";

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

// X1.txt: the number of records, and the depths of the first 50, the ones
// written, with what the depth checks found in them.
struct LayerTable {
    int count = 0;
    std::vector<SourceText> depths;  // record r at index r - 1
    DepthWarnings warnings;
};

// X5.txt or X100.txt: the number of records; the first 50 as rows of the
// point table, their depth and the values in the columns of their file (X5
// column 0, X100 columns 1 to 5); and the number of every depth up to the
// first beyond the range of a double, the last the merge can compare; and
// what the depth checks found in the depths of every record, whose order
// decides which rows reach the file.
struct DepthTable {
    int count = 0;
    std::vector<PointRow> rows;  // record r at index r - 1
    std::vector<double> depths;  // record r at index r - 1
    SourceText beyond_double;    // that depth; no record when there is none
    DepthWarnings warnings;
};

}  // namespace kj
