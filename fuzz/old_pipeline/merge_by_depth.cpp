// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/merge_by_depth.h"

#include "text/number_reading.h"

namespace kj::old {
namespace {

class Merger {
  public:
    Merger(const TextTable& x5_depths, const TextTable& x5_values, const TextTable& x100_depths,
           const std::vector<X100Row>& x100_values, PointTextTable& merged_depths,
           PointValueTable& merged_values)
        : x5_depths_(x5_depths),
          x5_values_(x5_values),
          x100_depths_(x100_depths),
          x100_values_(x100_values),
          merged_depths_(merged_depths),
          merged_values_(merged_values) {}

    // Each Append starts a new row; AddX100Values completes the row just
    // started from X5 when both tables hold its depth.
    void AppendX5(int k) {
        ++count_;
        merged_depths_[count_] = x5_depths_[k];
        merged_values_[count_][0] = x5_values_[k];
    }
    void AddX100Values(int j) {
        for (int c = 0; c < 5; ++c) merged_values_[count_][c + 1] = x100_values_[j][c];
    }
    void AppendX100(int j) {
        ++count_;
        merged_depths_[count_] = x100_depths_[j];
        AddX100Values(j);
    }
    int count() const { return count_; }

  private:
    const TextTable& x5_depths_;
    const TextTable& x5_values_;
    const TextTable& x100_depths_;
    const std::vector<X100Row>& x100_values_;
    PointTextTable& merged_depths_;
    PointValueTable& merged_values_;
    int count_ = 0;
};

Result<double> DepthValue(const std::u16string& depth, const char* file, int record) {
    const NumberReading reading = ReadNumber(depth);
    if (reading.overflow) {
        return Failure{FailureKind::NumberOutOfRange, file, record, depth, {}};
    }
    return reading.value;
}

}  // namespace

Result<int> MergeByDepth(int x5_count, int x100_count, const TextTable& x5_depths,
                         const TextTable& x5_values, const TextTable& x100_depths,
                         const std::vector<X100Row>& x100_values, PointTextTable& merged_depths,
                         PointValueTable& merged_values) {
    Merger merger(x5_depths, x5_values, x100_depths, x100_values, merged_depths, merged_values);
    int k = 1;
    int j = 1;
    // Each depth is read once, when its row first comes up for comparison.
    double x5_depth = 0.0;
    double x100_depth = 0.0;
    int x5_row_read = 0;
    int x100_row_read = 0;
    while (k <= x5_count && j <= x100_count) {
        if (x5_row_read != k) {
            const Result<double> depth = DepthValue(x5_depths[k], kX5File, k);
            if (!depth.ok()) return depth.failure();
            x5_depth = depth.value();
            x5_row_read = k;
        }
        if (x100_row_read != j) {
            const Result<double> depth = DepthValue(x100_depths[j], kX100File, j);
            if (!depth.ok()) return depth.failure();
            x100_depth = depth.value();
            x100_row_read = j;
        }
        if (x5_depth == x100_depth) {
            merger.AppendX5(k++);
            merger.AddX100Values(j++);
        } else if (x5_depth < x100_depth) {
            merger.AppendX5(k++);
        } else {
            merger.AppendX100(j++);
        }
    }
    // Whatever one table has left follows in its own order, uncompared.
    for (; j <= x100_count; ++j) merger.AppendX100(j);
    for (; k <= x5_count; ++k) merger.AppendX5(k);
    return merger.count();
}

}  // namespace kj::old
