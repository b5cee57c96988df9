#pragma once

// The depth checks of one table, a depth at a time as the table is read, so
// that a table of any length is checked in the one pass that reads it and
// only the warnings that can be named are kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks/depth_warnings.h"
#include "text/number_reading.h"

namespace kj {

// Warnings of each kind a table names; the rest are counted. A notice names
// no more.
inline constexpr std::size_t kDepthWarningsNamed = 5;

// One depth as it was read: its code page 932 bytes, or of one too long to
// keep whole its first bytes and its length in characters; whether it is
// blank (spaces alone) and the number it reads as.
struct SeenDepth {
    std::string_view bytes;
    std::int64_t length = 0;  // of the whole when `bytes` are its start; else 0
    bool blank = false;
    NumberReading number;
};

class DepthCheck {
  public:
    // The depths of `file`, item `item` of each record; `named` warnings of
    // each kind are kept whole.
    DepthCheck(const char* file, int item, std::size_t named = kDepthWarningsNamed);

    // The depth of the next record, in record order. Each depth is compared
    // with the last one before it that is a number: blank depths and those
    // that are no number are told as such and compared with nothing.
    void Check(int record, const SeenDepth& depth);

    // The warnings about records 1 to `records`, the ones that exist: a
    // reader hands out records of blanks at the end of a file before it knows
    // that they are none. Blank depths are told only when a depth of those
    // records is filled.
    DepthWarnings Finish(int records) &&;

  private:
    void Warn(DepthWarningKind kind, int record, const SeenDepth& depth, bool compared);

    const char* file_;
    int item_;
    std::size_t named_;
    DepthWarnings found_;
    std::array<std::size_t, kDepthWarningKinds> named_of_kind_{};
    // The records of the warnings not named, by kind, so that those beyond
    // the records that exist can be left out.
    std::array<std::vector<int>, kDepthWarningKinds> unnamed_records_{};
    int first_filled_ = 0;  // the first record whose depth is not blank
    // The last depth that was a number.
    int previous_record_ = 0;
    double previous_value_ = 0;
    std::string previous_bytes_;
    std::int64_t previous_length_ = 0;
};

}  // namespace kj
