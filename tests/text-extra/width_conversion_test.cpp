#include "text-extra/width_conversion.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace kj {
namespace {

TEST(WidthConversion, ConvertsDigitsCapitalsAndKatakana) {
    struct Case {
        std::u16string half, full;
    } const to_full[] = {
        {u"A1b", u"Ａ１b"}, {u"0Z", u"０Ｚ"}, {u"ｱｲ", u"アイ"},         {u"ｰｦﾝ", u"ーヲン"},
        {u"ｶﾞ", u"カﾞ"},    {u"｡｢ﾟ", u"｡｢ﾟ"}, {u":;<=>?@", u":;<=>?@"}, {u"あ漢", u"あ漢"},
    };
    for (const Case& c : to_full) EXPECT_EQ(ToFullWidth(c.half), c.full);

    const Case to_half[] = {
        {u"A1ｂ", u"Ａ１ｂ"}, {u"ﾊﾟﾝ", u"パン"}, {u"ｶﾞ", u"ガ"}, {u"ヮヰヱヴヵヶ", u"ヮヰヱヴヵヶ"},
        {u"：＠", u"：＠"},   {u"ー", u"ー"},    {u"ｧ", u"ァ"},  {u"ひら", u"ひら"},
    };
    for (const Case& c : to_half) EXPECT_EQ(ToHalfWidth(c.full), c.half);
}

TEST(WidthConversion, EveryHalfWidthKatakanaComesBack) {
    for (int code = 0xA6; code <= 0xDD; ++code) {
        // The long-vowel mark ｰ becomes ー, which lies outside ァ to ン and so
        // keeps its full width on the way back.
        if (code == 0xB0) continue;
        const std::u16string half = DecodeCp932(std::string(1, static_cast<char>(code)));
        const std::u16string full = ToFullWidth(half);
        ASSERT_EQ(full.size(), 1u) << code;
        EXPECT_EQ(EncodeCp932(full).size(), 2u) << code;  // a double-byte character
        EXPECT_EQ(ToHalfWidth(full), half) << code;
    }
}

}  // namespace
}  // namespace kj
