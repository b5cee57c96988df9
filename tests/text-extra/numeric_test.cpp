/*
 * Checks the number helpers against fixed values, and the random one against its bounds.
 */
#include "text-extra/numeric.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

TEST(Numeric, ConvertsTemperatures) {
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(212), 100);
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(-40), -40);
    EXPECT_FLOAT_EQ(CelsiusToFahrenheit(100), 212);
}

TEST(Numeric, ConvertsSixteenBitSigns) {
    EXPECT_EQ(ToUnsigned16(-1), 65535);
    EXPECT_EQ(ToUnsigned16(-32768), 32768);
    EXPECT_EQ(ToUnsigned16(5), 5);
    // From 32768 up, 65536 is taken off: 65535 gives -1.
    EXPECT_EQ(ToSigned16(65535), -1);
    EXPECT_EQ(ToSigned16(32768), -32768);
    EXPECT_EQ(ToSigned16(32767), 32767);
    EXPECT_EQ(ToSigned16(-32768), -32768);
}

// The width counts the sign and the point, and zeros go after the sign. A number that does not fit
// is marked with % and kept whole, with a blank in the sign's place when it is positive.
TEST(Numeric, PadsNumbersOrMarksThemTooWide) {
    struct Case {
        float value;
        int width;
        std::u16string text;
    } const cases[] = {
        {1.5f, 6, u"0001.5"}, {-1.5f, 6, u"-001.5"},  {-5, 2, u"-5"},  {5, 1, u"5"},
        {0, 3, u"000"},       {12345, 3, u"% 12345"}, {-5, 1, u"%-5"}, {0.25f, 5, u"00.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(PadNumber(c.value, c.width), c.text) << c.value;
}

// Digits are joined across other characters. A minus after a digit is dropped, so "1-2" gives 12,
// and only the first point counts, so "1.2.3" gives 1.23.
TEST(Numeric, GathersANumberFromText) {
    struct Case {
        std::u16string text;
        double value;
    } const cases[] = {
        {u"abc-12.5kg", -12.5}, {u"a1b2c3", 123}, {u"1-2", 12},
        {u"1.2.3", 1.23},       {u"", 0},         {u"abc", 0},
        {u"x.5", 0.5},          {u"-.-5", -0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberFromText(c.text), c.value);
}

TEST(Numeric, RandomNumbersStayWithinTheirBounds) {
    EXPECT_EQ(RandomInRange(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float r = RandomInRange(-3.0f, 7.0f);
        EXPECT_GE(r, -3.0f);
        EXPECT_LE(r, 7.0f);
    }
}

}  // namespace
}  // namespace kj
