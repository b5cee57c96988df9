#include "batch/batch_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <system_error>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// An existing destination reached through a link is the source file itself:
// a batch must not start, whatever kind of link it is.
TEST(PlanBatch, RefusesADestinationThatIsALinkToASourceFile) {
    using MakeLink = std::function<void(const fs::path&, const fs::path&, std::error_code&)>;
    const std::pair<const char*, MakeLink> links[] = {
        {"symbolic link", [](const fs::path& to, const fs::path& link,
                             std::error_code& error) { fs::create_symlink(to, link, error); }},
        {"hard link", [](const fs::path& to, const fs::path& link,
                         std::error_code& error) { fs::create_hard_link(to, link, error); }},
    };
    for (const auto& [kind, make_link] : links) {
        SCOPED_TRACE(kind);
        TempDir dir;
        WriteBytes(dir / "sites/a/X5.txt", "1,1.00,5,0,0,0,0,0,0,0,0\r\n");
        WriteBytes(dir / "sites/b/X1.txt", "1,1.00,a,1\r\n");
        fs::create_directory(dir / "out");
        std::error_code error;
        make_link(dir / "sites/a/X5.txt", dir / "out/b.dat", error);
        if (error) {
            GTEST_LOG_(INFO) << "no " << kind << " here: " << error.message();
            continue;
        }

        const Result<BatchPlan> plan = PlanBatch(dir / "sites", dir / "out");
        ASSERT_TRUE(plan.ok());
        ASSERT_EQ(plan.value().clashes.size(), 1u);
        const BatchClash& clash = plan.value().clashes.front();
        EXPECT_EQ(clash.kind, BatchClashKind::DestinationIsSource);
        EXPECT_EQ(clash.destination, dir / "out/b.dat");
        EXPECT_THAT(clash.folders, testing::ElementsAre(0u));  // "a", whose file it is
    }
}

TEST(PlanBatch, ListsEverySubfolderInOrderAndMarksThoseWithoutSources) {
    TempDir dir;
    WriteBytes(dir / "sites/c/titl01.txt", "title\r\n");
    WriteBytes(dir / "sites/a/notes.txt", "");
    WriteBytes(dir / "sites/b/x100.TXT", "");  // found as the conversion finds it
    WriteBytes(dir / "sites/d.txt", "");
    const Result<BatchPlan> plan = PlanBatch(dir / "sites", dir / "out");
    ASSERT_TRUE(plan.ok());
    const std::vector<BatchFolder>& folders = plan.value().folders;
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0].name, "a");
    EXPECT_FALSE(folders[0].has_sources);
    EXPECT_EQ(folders[1].name, "b");
    EXPECT_TRUE(folders[1].has_sources);
    EXPECT_EQ(folders[2].destination, dir / "out/c.dat");
    EXPECT_TRUE(plan.value().clashes.empty());
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// The order of the windows' folder lists: case ignored, numbers as numbers.
TEST(PlanBatch, ListsSubfoldersAsTheWindowsDo) {
    TempDir dir;
    for (const char* name : {"site10", "Site2", "site1", "b", "A"})
        fs::create_directories(dir / name);
    const Result<BatchPlan> plan = PlanBatch(dir.path(), dir / "out");
    ASSERT_TRUE(plan.ok());
    std::vector<fs::path> names;
    for (const BatchFolder& folder : plan.value().folders) names.push_back(folder.name);
    EXPECT_THAT(names, testing::ElementsAre("A", "b", "site1", "Site2", "site10"));
}

// Names that differ in letter case alone, by Unicode's simple case folding,
// are one destination on every system; a letter that folds to two ("ß" and
// "ss") does not make them one.
TEST(PlanBatch, NamesDifferingInCaseAloneClashTheSameOnEverySystem) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool clash;
    } cases[] = {
        {u"Site", u"site", true},   {u"ünï", u"ÜNÏ", true},     {u"ｓｉｔｅ", u"ＳＩＴＥ", true},
        {u"ΣΑΣ", u"σας", true},     {u"Ωmega", u"ωMEGA", true}, {u"straße", u"STRASSE", false},
        {u"site", u"site2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(std::u16string(c.a) + u" / " + c.b));
        TempDir dir;
        for (const char16_t* name : {c.a, c.b}) {
            WriteBytes(dir / "sites" / PathFromText(name) / "X1.txt", "1,1.00,a,1\r\n");
        }
        if (std::distance(fs::directory_iterator(dir / "sites"), fs::directory_iterator()) < 2) {
            continue;  // this file system takes the two names for one folder
        }
        const Result<BatchPlan> plan = PlanBatch(dir / "sites", dir / "out");
        ASSERT_TRUE(plan.ok());
        const std::vector<BatchClash>& clashes = plan.value().clashes;
        ASSERT_EQ(clashes.size(), c.clash ? 1u : 0u);
        if (c.clash) {
            EXPECT_EQ(clashes[0].kind, BatchClashKind::SameDestination);
            EXPECT_EQ(clashes[0].folders, (std::vector<std::size_t>{0, 1}));
        }
    }
}

// Folders chosen from several parents: a file would stand where one of them
// is when the destination folder is that one's parent.
TEST(PlanDestinations, FindsADestinationOnAFolderOfAnyParent) {
    TempDir dir;
    WriteBytes(dir / "west/a/X1.txt", "1,1.00,a,1\r\n");
    WriteBytes(dir / "east/a.dat/X1.txt", "1,1.00,a,1\r\n");
    const BatchPlan plan = PlanDestinations(
        SiteFoldersOf({dir / "west/a", dir / "east/a.dat", dir / "west/a"}), dir / "east");
    ASSERT_EQ(plan.folders.size(), 2u);  // the folder given twice counts once
    ASSERT_EQ(plan.clashes.size(), 1u);
    EXPECT_EQ(plan.clashes[0].kind, BatchClashKind::DestinationIsFolder);
    EXPECT_EQ(plan.clashes[0].destination, dir / "east/a.dat");
    EXPECT_TRUE(PlanDestinations(SiteFoldersOf({dir / "west/a", dir / "east/a.dat"}), dir / "out")
                    .clashes.empty());
}

}  // namespace
}  // namespace kj
