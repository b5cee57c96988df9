#pragma once

// Merging the X5 and X100 depth tables into one point table ordered by depth,
// taking the X100 records as they are read.

#include <optional>
#include <vector>

#include "failures/failure.h"
#include "output/judgement_file.h"
#include "source/source_readers.h"
#include "source/source_tables.h"

namespace kj {

// The merged point table: its number of rows and the first 50 of them.
struct MergedPoints {
    int count = 0;
    std::vector<PointRow> rows;
};

// Merges like two sorted lists, comparing depths by their numeric value and
// keeping their texts: equal depths make one row with the X5 text. The X5
// table is read first; the X100 records come one by one, and each is merged
// as far as it can be before the next. Depths are compared only while both
// tables have rows left; the first compared depth beyond the range of a
// double stops the merge with a NumberOutOfRange failure at its place.
class DepthMerge final : public X100Rows {
  public:
    explicit DepthMerge(const X5Table& x5) : x5_(x5) {}

    bool WantsDepths() const override { return !now_.failure && now_.k <= x5_.count; }
    void Take(const X100Row& row, bool settled) override;
    void TakePassed(int records) override;
    void Finish(int records) override;

    // Once, when X100.txt has been read: the X5 rows left follow in their own
    // order, and the merged table is complete; or the failure of the merge.
    Result<MergedPoints> Merged();

  private:
    // Everything the merge has reached, but the rows themselves, which only
    // grow: a record that turns out to be the blank tail of X100.txt is
    // undone by going back to the state before it.
    struct State {
        int k = 1;        // the next X5 row
        int x5_read = 0;  // the X5 row whose depth x5_depth holds
        double x5_depth = 0.0;
        int count = 0;  // merged rows
        std::size_t rows_kept = 0;
        std::optional<Failure> failure;
    };

    bool ReadX5Depth();
    void AppendX5();
    void AddX100Values(const X100Row& row);
    void AppendX100(const X100Row& row);

    const X5Table& x5_;
    State now_;
    std::optional<State> before_unsettled_;
    int x100_taken_ = 0;
    std::vector<PointRow> rows_;
};

}  // namespace kj
