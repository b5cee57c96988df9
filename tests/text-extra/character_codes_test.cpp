#include "text-extra/character_codes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace kj {
namespace {

using namespace std::string_literals;

TEST(TextToCodes, WritesEachCharactersCode) {
    EXPECT_EQ(TextToCodes(u"AB"), u"65,66");
    EXPECT_EQ(TextToCodes(u""), u"");
    EXPECT_EQ(TextToCodes(u"Z"), u"90");
    // Half-width katakana single byte, then '　' 0x8140, '表' 0x955C, 'ソ' 0x835C.
    EXPECT_EQ(TextToCodes(u"ｱ　表ソ"), u"177,33088,38236,33628");
    EXPECT_EQ(TextToCodes(u"\t\\"s + u'\0'), u"9,92,0");
    EXPECT_EQ(TextToCodes(u"é"), u"63");  // no code page 932 form: its "?"
}

TEST(CodesToText, GivesTheCharactersOfTheCodes) {
    struct Case {
        std::u16string_view codes;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"65,66,67", u"ABC"},
        {u"65,", u"A\0"s},
        {u"", u"\0"s},
        {u",", u"\0\0"s},
        {u"65,x,66", u"A\0B"s},  // an item that is no number reads as 0
        {u" 65 ,\t66", u"AB"},
        {u"33088,38236", u"　表"},
        {u"-32448,-27300", u"　表"},  // the 16-bit negative forms
        {u"177", u"ｱ"},
        // Ties round to the even number: 65.5 to 66, 66.5 to 66, 64.5 to 64.
        {u"65.5,66.5,64.5,65.4999,65.51", u"BB@AB"},
        {u"6.55e1", u"B"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(CodesToText(cases[i].codes), cases[i].expected) << "case " << i;
    }
}

TEST(CodesToText, IsEmptyWhenANumberIsNoCharactersCode) {
    // Out of range; a lead byte alone; 0x4142, two single bytes; 0x8100 and
    // 0x817F, whose second byte is no trail byte; 0x8540, unassigned.
    const std::u16string_view lists[] = {
        u"-1",  u"65536", u"-32769", u"1e400", u"65,66,999", u"129",
        u"252", u"16706", u"33024",  u"33151", u"34112",
    };
    for (std::u16string_view list : lists) {
        EXPECT_EQ(CodesToText(list), u"") << std::string(list.begin(), list.end());
    }
}

TEST(CharacterCodes, TextSurvivesTheRoundTrip) {
    const std::u16string text = u"Kalvor V4 -> 液状化判定ﾌｧｲﾙ\t表ソ＼"s + u'\0';
    EXPECT_EQ(CodesToText(TextToCodes(text)), text);
}

}  // namespace
}  // namespace kj
