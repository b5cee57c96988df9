#include "conversion/merge_by_depth.h"

namespace kj {

static_assert(kRowsKept == kMaxSectionRecords, "the readers keep the rows the file can hold");

// Reads the depth of X5 row k when it first comes up for comparison.
bool DepthMerge::ReadX5Depth() {
    if (now_.x5_read == now_.k) return true;
    const std::size_t index = static_cast<std::size_t>(now_.k - 1);
    if (index >= x5_.depth_values.size()) {
        // Depth values stop at the first beyond a double: this one.
        const SourceText& depth = x5_.depth_beyond_double;
        now_.failure = FailureAbout(FailureKind::NumberOutOfRange, depth, depth.text);
        return false;
    }
    now_.x5_depth = x5_.depth_values[index];
    now_.x5_read = now_.k;
    return true;
}

// Each Append starts a new row, kept while it is among the first 50;
// AddX100Values completes the row just started from X5 when both tables hold
// its depth.
void DepthMerge::AppendX5() {
    ++now_.count;
    if (now_.count <= kRowsKept) {
        // Row count holds X5 row k or an earlier one, so k <= 50.
        const X5Row& x5 = x5_.rows[static_cast<std::size_t>(now_.k - 1)];
        PointRow row;
        row.depth = x5.depth;
        row.values[0] = x5.value;
        rows_.push_back(std::move(row));
        now_.rows_kept = rows_.size();
    }
    ++now_.k;
}

void DepthMerge::AddX100Values(const X100Row& row) {
    if (now_.count > kRowsKept) return;
    for (std::size_t c = 0; c < row.values.size(); ++c) rows_.back().values[c + 1] = row.values[c];
}

void DepthMerge::AppendX100(const X100Row& row) {
    ++now_.count;
    if (now_.count > kRowsKept) return;
    rows_.push_back(PointRow{row.depth, {}});
    now_.rows_kept = rows_.size();
    AddX100Values(row);
}

void DepthMerge::Take(const X100Row& row, bool settled) {
    ++x100_taken_;
    if (settled) {
        before_unsettled_.reset();
    } else if (!before_unsettled_) {
        before_unsettled_ = now_;
    }
    if (now_.failure) return;
    bool x100_read = false;
    double x100_depth = 0.0;
    while (now_.k <= x5_.count) {
        if (!ReadX5Depth()) return;
        if (!x100_read) {
            const NumberReading& number = row.depth_number;
            if (number.overflow) {
                now_.failure =
                    FailureAbout(FailureKind::NumberOutOfRange, row.depth, row.depth.text);
                return;
            }
            x100_depth = number.value;
            x100_read = true;
        }
        if (now_.x5_depth == x100_depth) {
            AppendX5();
            AddX100Values(row);
            return;
        }
        if (now_.x5_depth > x100_depth) break;
        AppendX5();
    }
    // The X100 depth is the smaller, or X5 has run out: whatever X100 has
    // left follows in its own order, uncompared.
    AppendX100(row);
}

// Rows beyond the 50th that follow uncompared: counted, no more.
void DepthMerge::TakePassed(int records) {
    x100_taken_ += records;
    before_unsettled_.reset();
    now_.count += records;
}

void DepthMerge::Finish(int records) {
    if (records < x100_taken_ && before_unsettled_) {
        now_ = *before_unsettled_;
        rows_.resize(now_.rows_kept);
    }
    before_unsettled_.reset();
}

Result<MergedPoints> DepthMerge::Merged() {
    if (now_.failure) return *now_.failure;
    while (now_.k <= x5_.count) AppendX5();
    return MergedPoints{now_.count, std::move(rows_)};
}

}  // namespace kj
