#include "form/start_folders.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace kj::form {
namespace {

namespace fs = std::filesystem;

class SteadyClock final : public StartClock {
  public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    bool WaitUntil(const std::future<bool>& answer, TimePoint deadline) const override {
        return answer.wait_until(deadline) == std::future_status::ready;
    }
};

// One folder's test, run on a thread of its own: a drive that does not
// answer keeps only that thread waiting, never the window. The thread owns
// its copy of the test and outlives this call if it must.
class PendingTest {
  public:
    PendingTest(const FolderExists& exists, fs::path folder) : folder_(std::move(folder)) {
        auto promise = std::make_shared<std::promise<bool>>();
        answer_ = promise->get_future();
        std::thread([exists, folder = folder_, promise] {
            bool found = false;
            try {
                found = exists(folder);
            } catch (...) {
                // A test that throws has not found the folder.
            }
            promise->set_value(found);
        }).detach();
    }

    const fs::path& folder() const { return folder_; }

    // The same answer however often it is asked for: a folder in two roles
    // is one folder.
    FolderAnswer Wait(const StartClock& clock, StartClock::TimePoint deadline) {
        if (!had_) {
            if (!clock.WaitUntil(answer_, deadline)) {
                had_ = FolderAnswer::Silent;
            } else {
                had_ = answer_.get() ? FolderAnswer::Exists : FolderAnswer::Gone;
            }
        }
        return *had_;
    }

  private:
    fs::path folder_;
    std::future<bool> answer_;
    std::optional<FolderAnswer> had_;
};

// "site/" and "site" are one folder; a root keeps its separator.
fs::path Tidy(const fs::path& folder, const fs::path& working_folder) {
    fs::path whole = folder.is_absolute() ? folder : working_folder / folder;
    whole = whole.lexically_normal();
    if (!whole.has_filename() && whole != whole.root_path()) whole = whole.parent_path();
    return whole;
}

// The one folder argument, whole and tidy; empty when there is not exactly one.
fs::path ArgumentFolder(const StartRequest& request) {
    if (request.arguments.size() != 1 || request.arguments.front().empty()) return {};
    return Tidy(request.arguments.front(), request.working_folder);
}

FolderAnswer AnswerFor(const fs::path& folder, const FolderAnswers& answers) {
    return folder.empty() ? FolderAnswer::Gone : answers(folder);
}

}  // namespace

const StartClock& SteadyStartClock() {
    static const SteadyClock clock;
    return clock;
}

StartFolders ChooseStartFolders(const StartRequest& request, const FolderAnswers& answers) {
    StartFolders start;
    start.kept = request.kept;
    const FolderAnswer source = AnswerFor(request.kept.source, answers);
    const FolderAnswer destination = AnswerFor(request.kept.destination, answers);
    if (source == FolderAnswer::Gone) start.kept.source.clear();
    if (destination == FolderAnswer::Gone) start.kept.destination.clear();

    const fs::path argument = ArgumentFolder(request);
    if (AnswerFor(argument, answers) == FolderAnswer::Exists) {
        start.source = argument;
        start.destination = argument;
        return start;
    }
    if (source == FolderAnswer::Exists) start.source = request.kept.source;
    if (destination == FolderAnswer::Exists) start.destination = request.kept.destination;
    return start;
}

StartFolders DecideStartFolders(const StartRequest& request) {
    const StartClock& clock = *request.clock;
    const auto deadline = clock.Now() + request.bound;
    // All at once, so that the bound holds for them together; each folder once.
    std::vector<PendingTest> tests;
    for (const fs::path& folder :
         {ArgumentFolder(request), request.kept.source, request.kept.destination}) {
        const auto same = [&folder](const PendingTest& test) { return test.folder() == folder; };
        if (!folder.empty() && std::none_of(tests.begin(), tests.end(), same)) {
            tests.emplace_back(request.exists, folder);
        }
    }
    return ChooseStartFolders(request, [&](const fs::path& folder) {
        for (PendingTest& test : tests) {
            if (test.folder() == folder) return test.Wait(clock, deadline);
        }
        return FolderAnswer::Gone;
    });
}

}  // namespace kj::form
