#pragma once

// Running many conversions at once on a fixed pool of threads.

#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

#include "batch/batch_plan.h"
#include "conversion/run_conversion.h"

namespace kj {

// `converted` and `progress` are called on the caller's thread: `converted`
// for each folder, in the order of the work, as soon as its conversion and
// every one before it have ended; `progress` with the count of conversions
// ended so far, in any order. `started`, when given, is called on the pool's
// threads, several at once, as a folder's conversion begins.
struct BatchReports {
    std::function<void(std::size_t folder, const Result<ConversionSummary>& result)> converted;
    std::function<void(std::size_t done)> progress;     // may be empty
    std::function<void(std::size_t folder)> started{};  // may be empty
};

// The pool's size for `jobs` (0: one thread per processor) and `folders`
// conversions.
unsigned PoolSize(unsigned jobs, std::size_t folders);

// Converts the folders of `folders` that `work` indexes (FoldersToConvert),
// in that order, each into its destination, on PoolSize(jobs) threads (or
// as many as the system gives), and
// reports every one. Each conversion is the same as a single one with
// `options`: a failure leaves its destination as it was and the others go
// on. Once `stop` is requested no further conversion begins; those begun end
// and are reported, so every file is whole: the ones reported are the first
// of `work`.
void ConvertFolders(const std::vector<BatchFolder>& folders, const std::vector<std::size_t>& work,
                    unsigned jobs, const BatchReports& reports,
                    const ConversionOptions& options = {}, std::stop_token stop = {});

}  // namespace kj
