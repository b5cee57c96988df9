#pragma once

// Running many conversions at once on a fixed pool of threads.

#include <cstddef>
#include <functional>
#include <vector>

#include "batch/batch_plan.h"
#include "conversion/run_conversion.h"

namespace kj {

// Called on the caller's thread for each folder, in the order of `folders`,
// as soon as its conversion and every one before it have ended; `done` counts
// the conversions ended so far, in any order.
struct BatchReports {
    std::function<void(std::size_t folder, const Result<ConversionSummary>& result)> converted;
    std::function<void(std::size_t done)> progress;  // may be empty
};

// The pool's size for `jobs` (0: one thread per processor) and `folders`
// conversions.
unsigned PoolSize(unsigned jobs, std::size_t folders);

// Converts each folder of `folders` whose sources were found into its
// destination on PoolSize(jobs) threads and reports every one. Each
// conversion is the same as a single one with `options`: a failure leaves its
// destination as it was and the others go on.
void ConvertFolders(const std::vector<BatchFolder>& folders, unsigned jobs,
                    const BatchReports& reports, const ConversionOptions& options = {});

}  // namespace kj
