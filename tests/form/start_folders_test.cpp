#include "form/start_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kj::form {
namespace {

namespace fs = std::filesystem;

// Folders that exist, and folders on a drive that does not answer until the
// test is over.
class FolderWorld {
  public:
    FolderWorld(std::set<fs::path> existing, std::set<fs::path> silent)
        : existing_(std::move(existing)), silent_(std::move(silent)) {}
    ~FolderWorld() { answer_.set_value(); }

    FolderExists Test() const {
        return [existing = existing_, silent = silent_,
                later = answer_later_](const fs::path& folder) {
            if (silent.count(folder) != 0) later.wait();
            return existing.count(folder) != 0;
        };
    }

  private:
    std::set<fs::path> existing_;
    std::set<fs::path> silent_;
    std::promise<void> answer_;
    std::shared_future<void> answer_later_ = answer_.get_future().share();
};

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
        // Each world answers its silent folders only when it goes, after the
        // decision: a decision that waited for them would never return.
        FolderWorld world({kSite, kRelative, kKeptSource, kKeptDestination}, {kSilent});
        // A decision waits for every folder to answer, or for the bound: only
        // the cases with a silent folder wait it out, so the others may have
        // a bound no busy machine reaches, and those one the answering
        // folders of a machine under load (an emulator's threads included)
        // still beat.
        const bool silent = c.arguments == std::vector<fs::path>{kSilent} ||
                            c.kept.source == kSilent || c.kept.destination == kSilent;
        const auto bound = silent ? std::chrono::seconds(10) : std::chrono::seconds(60);
        StartRequest request{c.arguments, kWork, c.kept, world.Test(), bound};
        const StartFolders start = DecideStartFolders(request);
        EXPECT_EQ(start.source, c.source);
        EXPECT_EQ(start.destination, c.destination);
        EXPECT_EQ(start.kept, c.kept_after);
    }
}

}  // namespace
}  // namespace kj::form
