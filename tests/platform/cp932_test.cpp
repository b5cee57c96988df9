#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

TEST(Cp932, DecodesTheWindowsTable) {
    EXPECT_EQ(DecodeCp932("\x5C"), u"\\");  // a backslash, not a yen sign
    EXPECT_EQ(DecodeCp932("\x7E"), u"~");
    EXPECT_EQ(DecodeCp932("\x81\x60"), u"\uFF5E");
    EXPECT_EQ(DecodeCp932("\xB1\xDE"), u"ｱﾞ");
}

TEST(Cp932, TrailByte5CSurvivesARoundTrip) {
    for (std::u16string text : {u"表", u"ソ", u"C:\\表\\ソフト"}) {
        EXPECT_EQ(DecodeCp932(EncodeCp932(text)), text);
    }
    EXPECT_EQ(EncodeCp932(u"表"), "\x95\x5C");
    EXPECT_EQ(EncodeCp932(u"ソ"), "\x83\x5C");
}

TEST(Cp932, UnreadableBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeCp932("A\x81"), u"A\uFFFD");     // lone lead byte at the end
    EXPECT_EQ(DecodeCp932("\x81\x20"), u"\uFFFD ");  // a bad trail byte stays itself
}

TEST(Cp932, CharactersItCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp932(u"a\u00E9b"), "a?b");
    EXPECT_EQ(EncodeCp932(u"\U0001F600"), "?");
}

}  // namespace
}  // namespace kj
