#include "batch/batch_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace kj {
namespace {

// The results as the threads finish them, handed to the caller in order.
class Outcomes {
  public:
    explicit Outcomes(std::size_t count) : results_(count) {}

    void Put(std::size_t index, Result<ConversionSummary> result) {
        {
            const std::lock_guard lock(mutex_);
            results_[index].emplace(std::move(result));
            ++done_;
        }
        changed_.notify_one();
    }

    // Waits until more conversions have ended than `seen`, or every thread
    // has; returns how many have ended.
    std::size_t WaitBeyond(std::size_t seen) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return done_ > seen || threads_left_ == 0; });
        return done_;
    }

    // Counted before the thread is made, so that no wait can see none left
    // while threads are still being made.
    void ThreadStarting() {
        const std::lock_guard lock(mutex_);
        ++threads_left_;
    }
    void ThreadEnded() {
        {
            const std::lock_guard lock(mutex_);
            --threads_left_;
        }
        changed_.notify_one();
    }

    // The result at `index` once it is there, taken out.
    std::optional<Result<ConversionSummary>> Take(std::size_t index) {
        const std::lock_guard lock(mutex_);
        std::optional<Result<ConversionSummary>> result = std::move(results_[index]);
        results_[index].reset();
        return result;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::optional<Result<ConversionSummary>>> results_;
    std::size_t done_ = 0;
    unsigned threads_left_ = 0;
};

// Whether the destination may have been refused only because its folder was
// taken away meanwhile: the folder is gone, or the file, begun in the folder
// that went, may not be given its name in the one made again.
bool FolderMayHaveGone(const Failure& failure) {
    return failure.kind == FailureKind::DestinationUnwritable &&
           (failure.error == std::errc::no_such_file_or_directory ||
            failure.error == std::errc::permission_denied ||
            failure.error == std::errc::operation_not_permitted);
}

// One folder's conversion. Another batch writing into the same new folder
// removes the folder, empty, when it has written nothing; a conversion that
// found its folder gone makes it again and runs once more. The removal takes
// a moment, during which the old folder can still be reached but refuses new
// files, so each try waits twice as long as the one before (a millisecond
// first, 31 in all). A folder can be removed so only while it is empty and
// only once per batch; a folder truly refused costs no more than those
// tries.
Result<ConversionSummary> ConvertOne(const BatchFolder& folder, const ConversionOptions& options) {
    Result<ConversionSummary> result = RunConversion(folder.source, folder.destination, options);
    std::chrono::milliseconds wait{1};
    for (int retry = 0; retry < 5 && !result.ok(); ++retry, wait *= 2) {
        if (!FolderMayHaveGone(result.failure())) break;
        std::this_thread::sleep_for(wait);
        // The batch makes its destination folder; making it again here is no
        // more than that, whichever of its threads gets there first.
        std::error_code error;
        std::filesystem::create_directories(folder.destination.parent_path(), error);
        if (error) break;
        result = RunConversion(folder.source, folder.destination, options);
    }
    return result;
}

}  // namespace

unsigned PoolSize(unsigned jobs, std::size_t folders) {
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<std::size_t>(folders, 1, jobs));
}

void ConvertFolders(const std::vector<BatchFolder>& folders, const std::vector<std::size_t>& work,
                    unsigned jobs, const BatchReports& reports, const ConversionOptions& options,
                    std::stop_token stop) {
    Outcomes outcomes(work.size());
    std::atomic<std::size_t> next{0};
    // Each thread takes the next folder in order, so the early folders, whose
    // lines come first, are the first ones done; and those begun when a stop
    // comes are always the first ones.
    const auto convert = [&] {
        while (!stop.stop_requested()) {
            const std::size_t k = next++;
            if (k >= work.size()) break;
            if (reports.started) reports.started(work[k]);
            outcomes.Put(k, ConvertOne(folders[work[k]], options));
        }
        outcomes.ThreadEnded();
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < PoolSize(jobs, work.size()); ++t) {
        outcomes.ThreadStarting();
        try {
            pool.emplace_back(convert);
        } catch (const std::system_error&) {
            // The system has no more threads to give: the batch runs on those
            // it has, and fails only with none, before anything was begun.
            outcomes.ThreadEnded();
            if (pool.empty()) throw;
            break;
        }
    }
    std::size_t reported = 0;
    std::size_t done = 0;
    bool more = true;
    while (more && reported < work.size()) {
        const std::size_t ended = outcomes.WaitBeyond(done);
        // Once every thread has ended, what is there is all there will be.
        more = ended > done;
        done = ended;
        if (more && reports.progress) reports.progress(done);
        while (reported < work.size()) {
            std::optional<Result<ConversionSummary>> result = outcomes.Take(reported);
            if (!result) break;
            reports.converted(work[reported], *result);
            ++reported;
        }
    }
    // The last conversions may have ended between the count and the taking
    // of their results: the count then ends where they did.
    if (reports.progress && done != reported) reports.progress(reported);
}

}  // namespace kj
