/*
 * Checks text functions that count positions and lengths in code page 932 bytes, where a character
 * takes one or two bytes, and not in characters. Most cases cut or search inside a double-byte
 * character, where the halves left over read as other characters.
 */
#include "text/ansi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kj {
namespace {

// Byte forms of the characters used below: "あ" 82 A0, "Ａ" 82 60, "ソ" 83 5C,
// "表" 95 5C, "ｱ" B1, "＝" 81 81, "い" 82 A2; 81 83 is "＜", A2 alone "｢".

struct TextCase {
    const char* call;
    std::u16string result;
    std::u16string expected;
};

// Positions count from 1. "ソA" is 83 5C 41, so its last two bytes, 5C 41, read as a backslash and
// "A". "＝ア" is 81 81 83 41; from byte 2 on, 81 83 pairs up anew as "＜" and 41 is left as "A". A
// lead byte cut off from its trail byte, as in the first two bytes of "Aあ", reads as U+FFFD.
TEST(Ansi, CutsByBytes) {
    const std::vector<TextCase> cases = {
        {"Mid C:\\data 2 1", AnsiMid(u"C:\\data", 2, 1), u":"},
        {"Mid of a full-width first letter", AnsiMid(u"Ａ:\\DATA", 2, 1), u"`"},
        {"Mid half-width katakana is one byte", AnsiMid(u"ｱ:\\", 2, 1), u":"},
        {"Mid across a double-byte character", AnsiMid(u"xあy", 1, 3), u"xあ"},
        {"Mid stops at the end", AnsiMid(u"abc", 2, 10), u"bc"},
        {"Mid one past the end", AnsiMid(u"Aあ", 4, 1), u""},
        {"Mid length 0", AnsiMid(u"abc", 1, 0), u""},
        {"Left whole", AnsiLeft(u"Aあ", 3), u"Aあ"},
        {"Left beyond the length", AnsiLeft(u"Aあ", 99), u"Aあ"},
        {"Left cuts a lead byte off", AnsiLeft(u"Aあ", 2), u"A\uFFFD"},
        {"Left 0", AnsiLeft(u"abc", 0), u""},
        {"Right lone trail byte 5C", AnsiRight(u"ソA", 2), u"\\A"},
        {"Right whole", AnsiRight(u"ソA", 3), u"ソA"},
        {"Right beyond the length", AnsiRight(u"ソA", 50), u"ソA"},
        {"Right 0", AnsiRight(u"abc", 0), u""},
        {"MidToEnd from a trail byte", AnsiMidToEnd(u"表示", 2), u"\\示"},
        {"MidToEnd trail byte that is also a lead byte", AnsiMidToEnd(u"＝ア", 2), u"＜A"},
        {"Right lone trail byte as half-width katakana", AnsiRight(u"い", 1), u"｢"},
        {"MidToEnd from the start", AnsiMidToEnd(u"表示", 1), u"表示"},
        {"MidToEnd one past the end", AnsiMidToEnd(u"表", 3), u""},
        {"MidToEnd of empty", AnsiMidToEnd(u"", 1), u""},
    };
    // The results were worked out while the table was built; the call's name tells the failing
    // row.
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

TEST(Ansi, MeasuresAndSearchesBytes) {
    EXPECT_EQ(AnsiByteLen(u""), 0);
    EXPECT_EQ(AnsiByteLen(u"Aあ"), 3);
    EXPECT_EQ(AnsiByteLen(u"ｱｲｳ"), 3);

    EXPECT_EQ(AnsiInStr(u"表", u"\\"), 2);  // the match begins on a trail byte
    // Results are byte positions too: in "aあbあ" the "あ" fills bytes 2 and 3, so "b" is at 4.
    EXPECT_EQ(AnsiInStr(u"aあbあ", u"あ"), 2);
    EXPECT_EQ(AnsiInStr(u"aあbあ", u"bあ"), 4);
    EXPECT_EQ(AnsiInStr(u"ABC", u"b"), 0);  // case-sensitive
    EXPECT_EQ(AnsiInStr(u"abc", u"abcd"), 0);
    // An empty search text is found at 1, but in an empty text nothing is found, not even that.
    EXPECT_EQ(AnsiInStr(u"abc", u""), 1);
    EXPECT_EQ(AnsiInStr(u"", u""), 0);
    EXPECT_EQ(AnsiInStr(u"", u"a"), 0);
}

}  // namespace
}  // namespace kj
