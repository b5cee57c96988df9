/*
 * Checks that numbers are written without an exponent, however large or small, and that a negative
 * zero loses its sign.
 */
#include "text/general_number.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

// The count of digits is of significant ones, not decimals: 123456789.123456789 at 15 keeps nine
// before the point and six after it. Zeros right after the point do not count, and rounding may
// carry, as 9.9999999 at 7 does to 10.
TEST(WriteGeneralNumber, WritesPositionallyWithoutTrailingZeros) {
    struct Case {
        double value;
        int digits;
        const char* text;
    } const cases[] = {
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {1.5, 15, "1.5"},
        {-1.5, 15, "-1.5"},
        {10, 15, "10"},
        {0.05, 15, "0.05"},
        {1e-5, 15, "0.00001"},
        {1e20, 15, "100000000000000000000"},
        {12.345, 15, "12.345"},
        {0.1 + 0.2, 15, "0.3"},
        {123456789.123456789, 15, "123456789.123457"},
        {9.9999999, 7, "10"},
        {1.1f, 7, "1.1"},
        {12345, 7, "12345"},
        {0.000123456789, 7, "0.0001234568"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteGeneralNumber(c.value, c.digits), c.text) << c.value;
}

}  // namespace
}  // namespace kj
