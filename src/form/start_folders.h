#pragma once

// Where the window's lists start: in the folder the program was given, else
// in the folders of the last successful conversion, else as they always did
// (the process's current drive and folder).

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "form/kept_folders.h"

namespace kj::form {

// True when the folder exists and can be entered. It may block for as long
// as a drive takes to answer, so it is run apart from the caller and must
// own everything it uses.
using FolderExists = std::function<bool(const std::filesystem::path&)>;

// The time start-up waits by: the steady clock, or a test's own, so that a
// drive that never answers costs a test no time.
class StartClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~StartClock() = default;
    virtual TimePoint Now() const = 0;
    // Waits for the answer until the clock reads `deadline`; true when it came.
    virtual bool WaitUntil(const std::future<bool>& answer, TimePoint deadline) const = 0;
};
const StartClock& SteadyStartClock();

struct StartRequest {
    std::vector<std::filesystem::path> arguments{};  // after the program's name
    std::filesystem::path working_folder{};          // where a relative argument starts
    KeptFolders kept{};
    FolderExists exists{};
    // How long start-up may wait for every folder together to answer.
    std::chrono::milliseconds bound{1000};
    const StartClock* clock = &SteadyStartClock();
};

struct StartFolders {
    // Where each list starts; none: as it always did.
    std::optional<std::filesystem::path> source;
    std::optional<std::filesystem::path> destination;
    // What is kept from now on: a kept folder that has gone is forgotten; one
    // on a drive that did not answer in time is kept for another day.
    KeptFolders kept;
};

// How a folder's test ended: the folder is there, it is not (or the test
// failed), or its drive did not answer within the bound.
enum class FolderAnswer { Exists, Gone, Silent };
using FolderAnswers = std::function<FolderAnswer(const std::filesystem::path&)>;

// The rule, on answers already had (asked once for each folder in question:
// the argument, the kept source and the kept destination). Exactly one
// argument naming a folder: both lists start there. Otherwise each list
// starts in its kept folder if that still exists. An argument that is not a
// folder, or more than one, is passed over. `request.exists` is not used.
StartFolders ChooseStartFolders(const StartRequest& request, const FolderAnswers& answers);

// The rule on the folders' own answers: every folder is tested at once, each
// on a thread of its own, and start-up waits for them together until the
// bound has passed; a folder that has not answered by then is Silent.
StartFolders DecideStartFolders(const StartRequest& request);

}  // namespace kj::form
