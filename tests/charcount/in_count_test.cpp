#include "charcount/in_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct InCountCase {
    const char* name;
    std::string text;
    std::string character;
    std::int32_t expected;
};

// Names the case, so that test listings stay short and stable.
void PrintTo(const InCountCase& c, std::ostream* os) {
    *os << c.name;
}

class InCountTest : public testing::TestWithParam<InCountCase> {};

TEST_P(InCountTest, CountsWholeCharacters) {
    const InCountCase& c = GetParam();
    EXPECT_EQ(InCount(c.text.c_str(), c.character.c_str()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, InCountTest,
    testing::Values(InCountCase{"Backslashes", "C:\\a\\b\\", "\\", 3},
                    // '表' = 95 5C and 'ソ' = 83 5C: their trail bytes are not backslashes.
                    InCountCase{"TrailByteIsNoBackslash", "C:\\\x95\x5C\\\x83\x5C", "\\", 2},
                    InCountCase{"OnlyTrailBytes", "\x95\x5C\x83\x5C", "\\", 0},
                    // A trail byte in the letter range is no letter either: 'Ａ' = 82 60.
                    InCountCase{"TrailByteIsNoAsciiLetter", "\x82\x60`", "`", 1},
                    // 'ー' = 81 5B; searching for '[' must not match its trail byte, and the
                    // pairing must restart correctly after each double-byte character.
                    InCountCase{"PairingRestarts", "\x81\x5B[\x81\x5B[", "[", 2},
                    InCountCase{"DoubleByteCharacter",
                                "\x95\x5C"
                                "a\x95\x5C\x83\x5C",
                                "\x95\x5C", 2},
                    // The lead byte of a double-byte sought character alone does not match.
                    InCountCase{"LeadByteAloneNotFound",
                                "\x95"
                                "a",
                                "\x95\x5C", 0},
                    // A lead byte just before the end stands alone.
                    InCountCase{"LoneLeadByteAtEnd", "a\x95", "\x95", 1},
                    InCountCase{"HalfWidthKatakanaIsSingleByte", "\xB1\xB1\x5C", "\\", 1},
                    InCountCase{"OnlyFirstCharacterSought", "abab", "ab", 2},
                    InCountCase{"EmptyCharacter", "abc", "", 0},
                    InCountCase{"EmptyText", "", "a", 0}, InCountCase{"Tabs", "\ta\tb\t", "\t", 3}),
    [](const testing::TestParamInfo<InCountCase>& info) { return info.param.name; });

TEST(InCount, LeavesItsArgumentsUnchanged) {
    char text[] = "x\x95\x5C\\y";
    char character[] = "\\";
    EXPECT_EQ(InCount(text, character), 1);
    EXPECT_EQ(std::string(text), "x\x95\x5C\\y");
    EXPECT_EQ(std::string(character), "\\");
}

TEST(InCount, NullPointersCountNothing) {
    EXPECT_EQ(InCount(nullptr, "a"), 0);
    EXPECT_EQ(InCount("a", nullptr), 0);
}

}  // namespace
