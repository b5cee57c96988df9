#include "text/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kj {
namespace {

struct Case {
    std::u16string text;
    double value;
};

TEST(ReadNumber, ReadsTheLeadingNumber) {
    const Case cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"1.5", 1.5},
        {u"  12.5kg", 12.5},
        {u"-1.5", -1.5},
        {u"+2", 2},
        {u"1 2\t3\n4", 1234},
        {u"1.2.3", 1.2},
        {u".5", 0.5},
        {u"5.", 5},
        {u".", 0},
        {u"-", 0},
        {u"1e3", 1000},
        {u"1E-2", 0.01},
        {u"2D2", 200},
        {u"2d+1", 20},
        {u"1e", 1},
        {u"1e+", 1},
        {u"1ex", 1},
        {u"- 5", -5},
        {u"--5", 0},
        {u"1-2", 1},
        {u"\u30001", 0},
        {u"0.0001e-400", 0},
        {u"1e-400", 0},
        {u"0e999", 0},
        {u"12,5", 12},
    };
    for (const Case& c : cases) {
        const NumberReading reading = ReadNumber(c.text);
        EXPECT_DOUBLE_EQ(reading.value, c.value) << std::string(c.text.begin(), c.text.end());
        EXPECT_FALSE(reading.overflow);
    }
}

TEST(ReadNumber, FlagsOverflow) {
    for (std::u16string text : {u"1e400", u"-1e400", u"1D309", u"0.01e311"}) {
        EXPECT_TRUE(ReadNumber(text).overflow);
    }
    EXPECT_FALSE(ReadNumber(u"1e308").overflow);
    EXPECT_FALSE(ReadNumber(u"0.001e310").overflow);
    EXPECT_TRUE(ReadNumber(std::u16string(400, u'9')).overflow);
}

}  // namespace
}  // namespace kj
