#pragma once

// The depth checks of one table, a depth at a time as the table is read, so
// that a table of any length is checked in the one pass that reads it and
// only the warnings that can be named are kept.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "checks/depth_warnings.h"
#include "text/number_reading.h"

namespace kj {

// One depth as it was read: its code page 932 bytes, or of one too long to
// keep whole its first bytes and its length in characters; the number it
// reads as and, when it is none, whether it is blank (spaces alone).
struct SeenDepth {
    std::string_view bytes;
    std::int64_t length = 0;  // of the whole when `bytes` are its start; else 0
    NumberReading number;
    bool blank = false;
};

class DepthCheck {
  public:
    // The depths of `file`, item `item` of each record; `named` warnings of
    // each kind are kept whole.
    DepthCheck(const char* file, int item, std::size_t named = kDepthWarningsNamed);

    // The depth of the next record, in record order. Each depth is compared
    // with the last one before it that is a number: blank depths and those
    // that are no number are told as such and compared with nothing. The
    // bytes of the last depth given stay as they are until the next one is:
    // the check keeps a view of them, for a warning that names them.
    void Check(int record, const SeenDepth& depth) {
        // Most depths are numbers deeper than the one before and not below
        // 0: kept, with nothing to tell.
        const NumberReading& number = depth.number;
        if (number.has_number && !number.overflow && number.value > floor_) {
            Keep(record, depth);
            return;
        }
        CheckAny(record, depth);
    }

    // The warnings about records 1 to `records`, the ones that exist: a
    // reader hands out records of blanks at the end of a file before it knows
    // that they are none. Blank depths are told only when a depth of those
    // records is filled.
    DepthWarnings Finish(int records) &&;

  private:
    // The last depth that was a number.
    struct Previous {
        int record = 0;  // none before the first
        double value = 0;
        std::string_view bytes;
        std::int64_t length = 0;
    };

    void Keep(int record, const SeenDepth& depth) {
        previous_ = {record, depth.number.value, depth.bytes, depth.length};
        floor_ = std::max(depth.number.value, 0.0);
    }
    // A depth passed over: the one before it stays the one to compare with,
    // and its bytes, which may go with the next depth given, are copied.
    void PassOver();
    void CheckAny(int record, const SeenDepth& depth);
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
    Previous previous_;
    std::string previous_bytes_;  // the previous depth's, once copied
    // A depth above this is deeper than the one before and not below 0; none
    // is before the first depth that is a number.
    double floor_ = std::numeric_limits<double>::infinity();
};

}  // namespace kj
