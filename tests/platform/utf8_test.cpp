#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

// UTF-8 is made by ICU on POSIX and by Windows itself there: both must agree.
TEST(Utf8, ConvertsEveryPlaneBothWays) {
    const std::u16string text = u"A é 表ソ ｶﾅ 😀";
    const std::string bytes = reinterpret_cast<const char*>(u8"A é 表ソ ｶﾅ 😀");
    EXPECT_EQ(ToUtf8(text), bytes);
    EXPECT_EQ(FromUtf8(bytes), text);
    EXPECT_EQ(ToUtf8(u""), "");
    EXPECT_EQ(FromUtf8(""), u"");
}

TEST(Utf8, WhatCannotBeConvertedBecomesAReplacementCharacter) {
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b"),
              u"a\uFFFDb");
    EXPECT_EQ(FromUtf8("a\xE8\xA1"), u"a\uFFFD");  // cut short at the end
    EXPECT_EQ(ToUtf8(u"a\xD800z"), reinterpret_cast<const char*>(u8"a\uFFFDz"));
}

}  // namespace
}  // namespace kj
