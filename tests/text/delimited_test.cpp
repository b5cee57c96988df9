#include "text/delimited.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace kj {
namespace {

using Pieces = std::vector<std::u16string>;

// Entries 1 to n + 1 of a fresh table, which SplitByChar enlarges to n + 2.
Pieces Split(std::u16string_view text, std::u16string_view delimiters) {
    Pieces pieces;
    SplitByChar(text, delimiters, pieces);
    return Pieces(pieces.begin() + 1, pieces.end());
}

TEST(CountChar, CountsEachCharacterOfCharsAndSums) {
    EXPECT_EQ(CountChar(u"C:\\a\\b\\", u"\\"), 3);
    EXPECT_EQ(CountChar(u"x,y;z,", u",;"), 3);
    EXPECT_EQ(CountChar(u"aaa", u"aa"), 6);  // each character of chars counts on its own
    EXPECT_EQ(CountChar(u"abc", u""), 0);
    EXPECT_EQ(CountChar(u"", u"\\"), 0);
    EXPECT_EQ(CountChar(u"表ソ", u"表"), 1);
}

TEST(SplitByChar, CutsAtEveryDelimiter) {
    struct Case {
        std::u16string_view text, delimiters;
        Pieces expected;
    };
    const Case cases[] = {
        {u"C:\\a\\b\\", u"\\", {u"C:", u"a", u"b", u""}},
        {u"x,y;z", u",;", {u"x", u"y", u"z"}},
        {u"a,,b", u",", {u"a", u"", u"b"}},
        {u",a", u",", {u"", u"a"}},
        {u"abc", u",", {u"abc"}},
        {u"", u",", {u""}},
        {u"abc", u"", {u"abc"}},
        {u"C:\\表\\ソ\\f", u"\\", {u"C:", u"表", u"ソ", u"f"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.text, c.delimiters), c.expected)
            << std::string(c.text.begin(), c.text.end());
    }
}

TEST(SplitByChar, LeavesOtherEntriesAsTheyWere) {
    Pieces pieces(6, u"old");
    SplitByChar(u"a\\b", u"\\", pieces);
    EXPECT_EQ(pieces, (Pieces{u"old", u"a", u"b", u"old", u"old", u"old"}));
}

TEST(SplitByChar, EnlargesATableThatIsTooSmall) {
    Pieces pieces(2, u"old");
    SplitByChar(u"a\\b\\c", u"\\", pieces);
    EXPECT_EQ(pieces, (Pieces{u"old", u"a", u"b", u"c"}));
}

// The Execute command counts the backslashes of a path and then expects that
// many plus one pieces from the split; the two must agree whatever the text.
TEST(CountCharAndSplitByChar, Agree) {
    struct Case {
        std::u16string text, chars;
    };
    const Case cases[] = {
        // Trail byte 0x5C: '表' = 95 5C, 'ソ' = 83 5C, 'ﾐ' is single-byte.
        {u"C:\\表\\ソ\\表ソ.txt", u"\\"},
        {u"C:\\データ\\表計算\\ｿﾌﾄ\\", u"\\"},
        {u"C:\\全角＼円¥\\x", u"\\"},  // '＼' and '¥' are no backslashes
        // 'é' and '😀' have no code page 932 form; theirs would be "?".
        {u"é?é\\?", u"?"},
        {u"é?é\\?", u"é"},
        {u"a😀b?", u"?😀"},
        {u"a😀b?", u"\U0001F600"},
        // A NUL would end the byte string handed to InCount.
        {std::u16string(u"a\0b\\c\\", 6), u"\\"},
        {std::u16string(u"a\0b\0", 4), std::u16string(1, u'\0')},
        {u"x,y;z", u",;"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(CountChar(c.text, c.chars), static_cast<int>(Split(c.text, c.chars).size()) - 1)
            << "case " << i;
    }
}

}  // namespace
}  // namespace kj
