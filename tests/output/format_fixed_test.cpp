#include "output/format_fixed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/utf8.h"

namespace kj {
namespace {

struct FixedCase {
    std::u16string text;
    std::string field_7_2;
    std::string field_6_3;
};

// Shows the input text, so that test listings stay readable and stable.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << '"' << ToUtf8(c.text) << '"';
}

class FormatFixedTable : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTable, WritesBothFieldFormats) {
    const FixedCase& c = GetParam();
    const auto seven_two = FormatFixed(c.text, 7, 2);
    const auto six_three = FormatFixed(c.text, 6, 3);
    ASSERT_TRUE(seven_two.ok());
    ASSERT_TRUE(six_three.ok());
    EXPECT_EQ(seven_two.value(), c.field_7_2);
    EXPECT_EQ(six_three.value(), c.field_6_3);
}

INSTANTIATE_TEST_SUITE_P(Fields, FormatFixedTable,
                         testing::Values(
                             // The documented table.
                             FixedCase{u"1.5", "0000001.50", "000001.500"},
                             FixedCase{u"12.345", "0000012.34", "000012.345"},  // cut, not rounded
                             FixedCase{u"1.23456", "0000001.23", "000001.234"},
                             FixedCase{u"10", "0000010.00", "000010.000"},
                             FixedCase{u"0.05", "0000000.05", "000000.050"},
                             FixedCase{u"12345678", "2345678.00",
                                       "345678.000"},  // lost from the left
                             FixedCase{u"abc", "0000000.00", "000000.000"}, FixedCase{u"", "", ""},
                             FixedCase{u"    ", "", ""},
                             // Blanks around and inside, exponents, Fortran's D.
                             FixedCase{u"  1.5  ", "0000001.50", "000001.500"},
                             FixedCase{u"1 2.5", "0000012.50", "000012.500"},
                             FixedCase{u"1.5abc", "0000001.50", "000001.500"},
                             FixedCase{u"1E-05", "0000000.00", "000000.000"},
                             FixedCase{u"2.5D1", "0000025.00", "000025.000"},
                             FixedCase{u"1e-400", "0000000.00", "000000.000"},  // underflow is 0
                             // Rounded to 15 significant digits before cutting.
                             FixedCase{u"0.1234567890123456", "0000000.12", "000000.123"},
                             FixedCase{u"1.999999999999999", "0000002.00", "000002.000"},
                             FixedCase{u"99.99999999999999", "0000100.00", "000100.000"},
                             FixedCase{u"1.23456789012345e6", "1234567.89", "234567.890"},
                             // The minus sign takes the first integer place.
                             FixedCase{u"-1.5", "-000001.50", "-00001.500"},
                             FixedCase{u"-12345678.9", "-345678.90", "-45678.900"},
                             FixedCase{u"-0.001", "-000000.00", "-00000.001"},
                             FixedCase{u"-0", "0000000.00", "000000.000"},
                             FixedCase{u"-0.0e5", "0000000.00", "000000.000"}));

TEST(FormatFixed, WritesLargeAndSmallMagnitudesPositionally) {
    // The 15 significant digits of the value, then zeros: no exponent form.
    EXPECT_EQ(FormatFixed(u"1E+20", 22, 1).value(), "0100000000000000000000.0");
    EXPECT_EQ(FormatFixed(u"1.23456789012345678E+20", 21, 0).value(), "123456789012346000000.");
    EXPECT_EQ(FormatFixed(u"1E-05", 1, 6).value(), "0.000010");
    EXPECT_EQ(FormatFixed(u"-2.5e-7", 3, 8).value(), "-00.00000025");
    EXPECT_EQ(FormatFixed(u"4.9e-324", 1, 2).value(), "0.00");  // smallest subnormal
    EXPECT_EQ(FormatFixed(u"1.7976931348623157e308", 3, 1).value(), "000.0");
}

TEST(FormatFixed, OverflowFailsNamingTheValue) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"1e400", u"1e400"}, {u" -1E+400 ", u"-1E+400"}, {u"1D999", u"1D999"}};
    for (const auto& [text, named] : cases) {
        const auto result = FormatFixed(text, 7, 2);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().kind, FailureKind::NumberOutOfRange);
        EXPECT_EQ(result.failure().value, named);
    }
}

// Integer digits lost from the left are told; fraction digits cut are the
// format's, and are not.
TEST(LosesIntegerDigits, OnlyWhenTheIntegerPartDoesNotFit) {
    struct Case {
        std::u16string text;
        bool in_7_2;
        bool in_6_3;
    } cases[] = {
        {u"12345678", true, true},
        {u"1234567", false, true},
        {u"123456", false, false},
        {u"9999999.999", false, true},
        {u"9999999.9999999999", true, true},  // rounds up to 10000000 before it is written
        {u"1e15", true, true},                // written 0000000.00
        {u"1E+20", true, true},
        {u"-1234567", true, true},  // the sign takes a place
        {u"-123456", false, true},
        {u"-12345", false, false},
        {u"12.345", false, false},
        {u"0.0001", false, false},
        {u"-0.5", false, false},
        {u"abc", false, false},
        {u"", false, false},
        {u"   ", false, false},
        {u"1e400", false, false},  // beyond a double: a failure of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(LosesIntegerDigits(c.text, 7), c.in_7_2);
        EXPECT_EQ(LosesIntegerDigits(c.text, 6), c.in_6_3);
    }
}

}  // namespace
}  // namespace kj
