#pragma once

// A batch run off the caller's thread: the pool's conversions go on while
// the caller (a window) keeps answering its own events, and what happened is
// handed over as events the caller takes when it looks, on its own thread,
// never waiting longer than a lock held for a few copies.

#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "batch/batch_plan.h"
#include "conversion/run_conversion.h"

namespace kj {

struct BatchEvent {
    enum class Kind {
        Started,    // `folder`'s conversion began
        Converted,  // `folder`'s conversion ended with `result`, in the order of the work
        Progress,   // `done` conversions have ended, in any order
        Ended,      // nothing more comes: `done` folders, the first of the work, were converted
    };
    Kind kind;
    std::size_t folder = 0;
    std::size_t done = 0;
    std::optional<Result<ConversionSummary>> result{};
};

class BatchWorker {
  public:
    // Starts converting the folders `work` indexes (as ConvertFolders does);
    // `folders` must outlive the worker.
    BatchWorker(const std::vector<BatchFolder>& folders, std::vector<std::size_t> work,
                unsigned jobs = 0);
    // Stops and waits for the conversions begun: no file is left half
    // written, whoever ends the worker.
    ~BatchWorker();
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    // No conversion begins after this; those begun end and are reported.
    void Stop();
    // The events since the last call, in the order they happened.
    std::vector<BatchEvent> TakeEvents();

  private:
    void Add(BatchEvent event);

    std::mutex mutex_;
    std::vector<BatchEvent> events_;
    std::jthread thread_;
};

}  // namespace kj
