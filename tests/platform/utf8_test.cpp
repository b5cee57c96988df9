#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kj {
namespace {

TEST(Utf8, ConvertsBothWays) {
    struct Case {
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {u"", ""},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {u"液状化判定ﾌｧｲﾙ", "液状化判定ﾌｧｲﾙ"},
        {u"\u00E9\u07FF\u0800\uFFFF", "\xC3\xA9\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"\U0001F600\U0010FFFF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.bytes);
        EXPECT_EQ(FromUtf8(c.bytes), c.text);
    }
}

TEST(Utf8, WhatCannotBeConvertedBecomesTheReplacementCharacter) {
    EXPECT_EQ(ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(u"\xDC00\xD800z"), "\xEF\xBF\xBD\xEF\xBF\xBDz");
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    // One U+FFFD for each maximal part that could have begun a character.
    const Case cases[] = {
        {"\x80", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong: C0 starts nothing
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong: 80 cannot follow E0
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE3\x81", u"\uFFFD"},                            // cut short at the end
        {"\xE3\x81x", u"\uFFFDx"},                          // cut short by another character
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xFF\xFEz", u"\uFFFD\uFFFDz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace kj
