/*
 * Pins down what ReadNumber returns for UTF-16 text: the value, whether a number was there at all,
 * and whether it was too large for a double. Fixed tables cover the grammar and the limits one
 * field at a time. A randomized test then compares the value with strtod and also runs
 * ReadPlainDecimal on the same digits, as UTF-16 and as bytes, so the two readers cannot drift
 * apart.
 */
#include "text/number_reading.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace kj {
namespace {

struct Case {
    std::u16string text;
    double value;
};

TEST(ReadNumber, ReadsTheLeadingNumber) {
    // Blanks, tabs and line feeds are skipped even between digits, but U+3000 stops the reading. D
    // marks an exponent as E does, and a marker without digits after it is ignored: "1e+" reads as
    // 1.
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
        // This comparison tolerates a few units in the last place; exact rounding is checked in
        // RoundsLikeTheCLibrary.
        EXPECT_DOUBLE_EQ(reading.value, c.value) << std::string(c.text.begin(), c.text.end());
        EXPECT_FALSE(reading.overflow);
    }
}

// 0 read from "0" is a number; 0 read from a text that does not begin with
// one is none.
TEST(ReadNumber, TellsWhetherTheTextBeginsWithANumber) {
    for (std::u16string text : {u"", u"  ", u"abc", u".", u"-", u"--5", u"e5", u"\u30001"}) {
        EXPECT_FALSE(ReadNumber(text).has_number) << std::string(text.begin(), text.end());
    }
    for (std::u16string text : {u"0", u"-0", u" 5.", u".5x", u"1e-400", u"0e999", u"1e400"}) {
        EXPECT_TRUE(ReadNumber(text).has_number) << std::string(text.begin(), text.end());
    }
}

TEST(ReadNumber, FlagsOverflow) {
    // The exponent alone does not decide: 0.01e311 is 1e309 and too large, while 0.001e310 below
    // is 1e307 and fits.
    for (std::u16string text : {u"1e400", u"-1e400", u"1D309", u"0.01e311"}) {
        EXPECT_TRUE(ReadNumber(text).overflow);
    }
    EXPECT_FALSE(ReadNumber(u"1e308").overflow);
    EXPECT_FALSE(ReadNumber(u"0.001e310").overflow);
    EXPECT_TRUE(ReadNumber(std::u16string(400, u'9')).overflow);
}

// Plain decimal numbers, short and long, read exactly as the C library reads
// them: correctly rounded, whatever path the reading takes.
TEST(ReadNumber, RoundsLikeTheCLibrary) {
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(932);
    auto digits = [&](std::size_t most) {
        std::string text(random() % (most + 1), '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int round = 0; round < 100000; ++round) {
        std::string text = random() % 4 == 0 ? "-" : "";
        text += digits(round % 3 == 0 ? 25 : 9);
        if (random() % 2) text += "." + digits(round % 5 == 0 ? 25 : 6);
        // Both digit runs may come out empty, leaving "", "-" or "-."; the 7 guarantees a number.
        if (text.find_first_of("0123456789") == std::string::npos) text += "7";
        if (random() % 3 == 0) {
            // Exponents run from -350 to 349, past both ends of a double's range.
            text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        }
        // strtod sets errno on a range error but does not clear it on success.
        errno = 0;
        const double expected = std::strtod(text.c_str(), nullptr);
        const bool underflow = expected == 0 && errno == ERANGE;  // read as 0, without sign
        const std::u16string wide(text.begin(), text.end());
        const NumberReading reading = ReadNumber(wide);
        // The plain form, when it answers, answers alike from text and bytes.
        const std::optional<NumberReading> plain = ReadPlainDecimal(wide);
        const std::optional<NumberReading> plain_bytes = ReadPlainDecimal(std::string_view(text));
        ASSERT_EQ(plain.has_value(), plain_bytes.has_value()) << text;
        if (plain) {
            ASSERT_EQ(plain->value, reading.value) << text;
            ASSERT_EQ(plain_bytes->value, reading.value) << text;
            ASSERT_TRUE(plain->has_number && plain_bytes->has_number) << text;
        }
        if (std::isinf(expected)) {
            EXPECT_TRUE(reading.overflow) << text;
            continue;
        }
        ASSERT_FALSE(reading.overflow) << text;
        ASSERT_EQ(reading.value, expected) << text;
        // For "-1e-400" strtod may give -0 where ReadNumber gives +0; they compare equal, so only
        // the sign check is skipped.
        if (!underflow) {
            ASSERT_EQ(std::signbit(reading.value), std::signbit(expected)) << text;
        }
    }
}

}  // namespace
}  // namespace kj
