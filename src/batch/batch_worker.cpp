/*
 * Runs a batch on a thread of its own and turns the reports of ConvertFolders into queued events.
 * Reports come from that thread and, for started folders, from the pool's threads, so Add and
 * TakeEvents share one mutex. Ended is queued last, even after a failure.
 */
#include "batch/batch_worker.h"

#include <utility>

#include "batch/batch_run.h"
#include "failures/unexpected_failure.h"

namespace kj {

// thread_ is declared last, so the mutex and the event list exist before this lambda runs and
// outlive the join in its destructor.
BatchWorker::BatchWorker(const std::vector<BatchFolder>& folders, std::vector<std::size_t> work,
                         unsigned jobs)
    : thread_([this, &folders, work = std::move(work), jobs](std::stop_token stop) {
          std::size_t converted = 0;
          BatchReports reports;
          reports.started = [this](std::size_t folder) {
              Add({BatchEvent::Kind::Started, folder});
          };
          reports.progress = [this](std::size_t done) {
              Add({BatchEvent::Kind::Progress, 0, done});
          };
          reports.converted = [this, &converted](std::size_t folder,
                                                 const Result<ConversionSummary>& result) {
              Add({BatchEvent::Kind::Converted, folder, 0, result});
              ++converted;
          };
          try {
              ConvertFolders(folders, work, jobs, reports, {}, stop);
          } catch (...) {
              // The pool could not run (no thread to be had): the folders not
              // reported fail with the reason, so the batch still ends.
              const Failure failure = FailureOfCurrentException();
              // Reports come in work order, so `converted` is also the first unreported position:
              // with 2 of 5 reported, positions 2 to 4 get the failure.
              for (std::size_t k = converted; k < work.size(); ++k) {
                  Add({BatchEvent::Kind::Converted, work[k], 0, failure});
              }
              converted = work.size();
          }
          Add({BatchEvent::Kind::Ended, 0, converted});
      }) {}

BatchWorker::~BatchWorker() {
    Stop();
}

void BatchWorker::Stop() {
    thread_.request_stop();
}

std::vector<BatchEvent> BatchWorker::TakeEvents() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void BatchWorker::Add(BatchEvent event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

}  // namespace kj
