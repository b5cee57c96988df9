#include "form/start_folders.h"

#include <future>
#include <memory>
#include <thread>

namespace kj::form {
namespace {

namespace fs = std::filesystem;

enum class Answer { Exists, Gone, Silent };

// One folder's test, run on a thread of its own: a drive that does not
// answer keeps only that thread waiting, never the window. The thread owns
// its copy of the test and outlives this call if it must.
class PendingTest {
  public:
    PendingTest(const FolderExists& exists, const fs::path& folder) {
        if (folder.empty()) return;
        auto promise = std::make_shared<std::promise<bool>>();
        answer_ = promise->get_future();
        std::thread([exists, folder, promise] {
            bool found = false;
            try {
                found = exists(folder);
            } catch (...) {
                // A test that throws has not found the folder.
            }
            promise->set_value(found);
        }).detach();
    }

    Answer Wait(std::chrono::steady_clock::time_point deadline) {
        if (!answer_.valid()) return Answer::Gone;
        if (answer_.wait_until(deadline) != std::future_status::ready) return Answer::Silent;
        return answer_.get() ? Answer::Exists : Answer::Gone;
    }

  private:
    std::future<bool> answer_;
};

// "site/" and "site" are one folder; a root keeps its separator.
fs::path Tidy(const fs::path& folder, const fs::path& working_folder) {
    fs::path whole = folder.is_absolute() ? folder : working_folder / folder;
    whole = whole.lexically_normal();
    if (!whole.has_filename() && whole != whole.root_path()) whole = whole.parent_path();
    return whole;
}

}  // namespace

StartFolders DecideStartFolders(const StartRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + request.bound;
    fs::path argument;
    if (request.arguments.size() == 1 && !request.arguments.front().empty()) {
        argument = Tidy(request.arguments.front(), request.working_folder);
    }
    // All at once, so that the bound holds for them together.
    PendingTest argument_test(request.exists, argument);
    PendingTest source_test(request.exists, request.kept.source);
    PendingTest destination_test(request.exists, request.kept.destination);

    StartFolders start;
    start.kept = request.kept;
    const Answer source = source_test.Wait(deadline);
    const Answer destination = destination_test.Wait(deadline);
    if (source == Answer::Gone) start.kept.source.clear();
    if (destination == Answer::Gone) start.kept.destination.clear();

    if (argument_test.Wait(deadline) == Answer::Exists) {
        start.source = argument;
        start.destination = argument;
        return start;
    }
    if (source == Answer::Exists) start.source = request.kept.source;
    if (destination == Answer::Exists) start.destination = request.kept.destination;
    return start;
}

}  // namespace kj::form
