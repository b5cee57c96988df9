/*
 * Checks the wildcard match, which ignores case but not character width, and the file listing
 * built on a drive letter. The listing test maps C to a temporary folder, so its patterns are
 * looked up there.
 */
#include "text-extra/list_files.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/hidden_file.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

TEST(MatchesWildcard, MatchesLikeWindows) {
    struct Case {
        std::u16string name, pattern;
        bool matches;
    } const cases[] = {
        {u"X5.txt", u"*.TXT", true},
        {u"X5.txt", u"x?.txt", true},
        {u"X100.txt", u"x?.txt", false},
        {u"README", u"*.*", true},
        {u"a.b.c", u"*.c", true},
        {u"abc", u"a*c*", true},
        {u"abc", u"a*d", false},
        {u"地層.txt", u"地*.txt", true},
        {u"ÄRGER.TXT", u"ä*.txt", true},  // case beyond A to Z, as on Windows
        {u"ＡＢ.txt", u"ａｂ.*", true},
        {u"Ωmega", u"ω*", true},
        {u"straße", u"STRASSE", false},  // one letter is never two
        {u"ｶ.txt", u"カ.txt", false},    // width is not case
        {u"", u"*", true},
        {u"ab", u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches)
            << std::string(c.name.begin(), c.name.end());
    }
}

TEST(ListFiles, ListsMatchingOrdinaryFilesInNameOrder) {
    test::TempDir dir;
    for (const char* name : {"b.txt", "A.TXT", "c.dat"}) test::WriteBytes(dir / name, "x");
    test::WriteHiddenFile(dir.path(), "hidden.txt");
    // The folder and the hidden file both fit *.txt by name, so only their kind can keep them out
    // of the result.
    std::filesystem::create_directory(dir / "folder.txt");
    Drives drives({{'C', dir.path()}});

    // The names start at index 1 and index 0 holds an empty text, so a count of 2 goes with a list
    // of three.
    std::vector<std::u16string> names(1);
    EXPECT_EQ(ListFiles(u"C:\\*.txt", names, drives), 2);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"", u"A.TXT", u"b.txt"}));

    // No match and a missing folder both give 0 and leave the caller's list as it was, not
    // cleared.
    std::vector<std::u16string> untouched{u"keep", u"me"};
    EXPECT_EQ(ListFiles(u"C:\\*.none", untouched, drives), 0);
    EXPECT_EQ(ListFiles(u"C:\\missing\\*.*", untouched, drives), 0);
    EXPECT_EQ(untouched, (std::vector<std::u16string>{u"keep", u"me"}));
}

}  // namespace
}  // namespace kj
