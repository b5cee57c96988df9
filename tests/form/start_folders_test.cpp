#include "form/start_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kj::form {
namespace {

namespace fs = std::filesystem;

// Folders that exist and folders on a drive that does not answer, as the
// answers a start-up would have had of them.
FolderAnswers Answers(std::set<fs::path> existing, std::set<fs::path> silent) {
    return [existing = std::move(existing), silent = std::move(silent)](const fs::path& folder) {
        if (silent.count(folder) != 0) return FolderAnswer::Silent;
        return existing.count(folder) != 0 ? FolderAnswer::Exists : FolderAnswer::Gone;
    };
}

struct StartCase {
    const char* name;
    std::vector<fs::path> arguments;
    KeptFolders kept;
    std::optional<fs::path> source;
    std::optional<fs::path> destination;
    KeptFolders kept_after;
};

// Absolute paths on either system: "/data/..." or "C:\\data\\...".
fs::path Absolute(const char8_t* path) {
    return (fs::current_path().root_path() / fs::path(path)).lexically_normal();
}

const fs::path kWork = Absolute(u8"work");
const fs::path kSite = Absolute(u8"data/現場/No.1");
const fs::path kKeptSource = Absolute(u8"data/現場/No.7");
const fs::path kKeptDestination = Absolute(u8"data/判定");
const fs::path kGone = Absolute(u8"data/消えた");
const fs::path kSilent = Absolute(u8"net/答えない");
const fs::path kRelative = Absolute(u8"work/現場/No.1");

TEST(StartFolders, ArgumentThenKeptFoldersThenAsAlways) {
    const KeptFolders kept{kKeptSource, kKeptDestination};
    const StartCase cases[] = {
        {"one folder given: both lists there", {kSite}, kept, kSite, kSite, kept},
        {"relative, with a trailing separator",
         {fs::path(u8"現場/No.1/")},
         {},
         kRelative,
         kRelative,
         {}},
        {"a folder that is not there is passed over",
         {kGone},
         kept,
         kKeptSource,
         kKeptDestination,
         kept},
        {"two arguments are passed over",
         {kSite, kSite},
         kept,
         kKeptSource,
         kKeptDestination,
         kept},
        {"no argument: the kept folders", {}, kept, kKeptSource, kKeptDestination, kept},
        {"a kept folder that has gone is forgotten, silently",
         {},
         {kGone, kKeptDestination},
         std::nullopt,
         kKeptDestination,
         {{}, kKeptDestination}},
        {"nothing given, nothing kept: as always", {}, {}, std::nullopt, std::nullopt, {}},
        {"a drive that does not answer: not used, but kept",
         {},
         {kKeptSource, kSilent},
         kKeptSource,
         std::nullopt,
         {kKeptSource, kSilent}},
        {"an argument on a drive that does not answer: the kept folders",
         {kSilent},
         kept,
         kKeptSource,
         kKeptDestination,
         kept},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRequest request{
            .arguments = c.arguments, .working_folder = kWork, .kept = c.kept};
        const StartFolders start = ChooseStartFolders(
            request, Answers({kSite, kRelative, kKeptSource, kKeptDestination}, {kSilent}));
        EXPECT_EQ(start.source, c.source);
        EXPECT_EQ(start.destination, c.destination);
        EXPECT_EQ(start.kept, c.kept_after);
    }
}

// Time that stands still: a bound of zero is over at once, any other bound is
// never over, so every answer is waited for however busy the machine is.
class StoppedClock final : public StartClock {
  public:
    TimePoint Now() const override { return {}; }
    bool WaitUntil(const std::future<bool>& answer, TimePoint deadline) const override {
        if (deadline > Now()) {
            answer.wait();
            return true;
        }
        return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

// Answers folders at once, except a silent one, which answers only when the
// test is over: a decision that waited for it would never return.
class FolderWorld {
  public:
    ~FolderWorld() { answer_.set_value(); }

    FolderExists Test() const {
        return [later = answer_later_](const fs::path& folder) {
            if (folder == kSilent) later.wait();
            if (folder == kGone) throw std::runtime_error("the drive refused");
            return folder != kSilent;
        };
    }

  private:
    std::promise<void> answer_;
    std::shared_future<void> answer_later_ = answer_.get_future().share();
};

TEST(StartFolders, AsksEveryFolderOnItsOwnAndWaitsNoLongerThanTheBound) {
    const StoppedClock clock;
    FolderWorld world;
    // One folder in two roles is asked once and answers both; a test that
    // throws has not found its folder.
    const StartRequest answering{.arguments = {kKeptSource},
                                 .working_folder = kWork,
                                 .kept = {kKeptSource, kGone},
                                 .exists = world.Test(),
                                 .bound = std::chrono::hours(1),
                                 .clock = &clock};
    StartFolders start = DecideStartFolders(answering);
    EXPECT_EQ(start.source, kKeptSource);
    EXPECT_EQ(start.destination, kKeptSource);
    EXPECT_EQ(start.kept, (KeptFolders{kKeptSource, {}}));

    // Over at once: the silent drive holds nothing up, and is kept.
    const StartRequest silent{.arguments = {kSilent},
                              .working_folder = kWork,
                              .kept = {kSilent, kSilent},
                              .exists = world.Test(),
                              .bound = std::chrono::milliseconds(0),
                              .clock = &clock};
    start = DecideStartFolders(silent);
    EXPECT_EQ(start.source, std::nullopt);
    EXPECT_EQ(start.destination, std::nullopt);
    EXPECT_EQ(start.kept, silent.kept);
}

}  // namespace
}  // namespace kj::form
